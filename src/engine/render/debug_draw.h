#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class BatchBuilder;
class Material;
struct Sprite;

/// Lines, circles, boxes and crosses for debugging, in world units, drawn over everything through the
/// main camera while enabled (off by default: SetEnabled or the host's debug key). A shape lasts
/// `seconds` of real time, or one drawn frame with 0.
///
/// The static calls go to the newest live engine's renderer and do nothing when there is none or
/// drawing is disabled, so game code may leave them in.
class DebugDraw {
public:
    DebugDraw();
    ~DebugDraw();
    DebugDraw(const DebugDraw&) = delete;
    DebugDraw& operator=(const DebugDraw&) = delete;

    static void Line(Vec2 a, Vec2 b, Color color = Color::White, float seconds = 0.f);
    static void Circle(Vec2 center, float radius, Color color = Color::White, float seconds = 0.f);
    static void Box(const Rect& rect, Color color = Color::White, float seconds = 0.f);
    static void Cross(Vec2 at, float size, Color color = Color::White, float seconds = 0.f);
    /// The instance the static calls reach, or nullptr.
    static DebugDraw* Current();

    void AddLine(Vec2 a, Vec2 b, Color color, float seconds);
    void AddCircle(Vec2 center, float radius, Color color, float seconds);
    void AddBox(const Rect& rect, Color color, float seconds);
    void AddCross(Vec2 at, float size, Color color, float seconds);

    void SetEnabled(bool value);
    [[nodiscard]] bool Enabled() const { return enabled; }
    /// Line width in pixels of the target.
    float lineWidthPixels = 2.f;
    [[nodiscard]] size_t LineCount() const { return lines.size(); }

    /// Appends the shapes as quads `worldPerPixel` wide per pixel of width.
    void Emit(BatchBuilder& builder, const Material& material, const Sprite& white,
              float worldPerPixel) const;
    /// Drops the shapes whose time is over at `now` (real seconds); one-frame shapes go after one call.
    void Expire(double now);

private:
    struct Shape {
        Vec2 a, b;
        Color color;
        double until;  ///< Negative: until the next Expire.
        float seconds;
    };
    std::vector<Shape> lines;
    double now = 0.0;
    bool enabled = false;
    DebugDraw* previous = nullptr;
};

}  // namespace engine
