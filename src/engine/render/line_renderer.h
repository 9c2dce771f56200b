#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/renderable.h"

namespace engine {

/// A colour at a point of a line, `time` in [0, 1] of its length.
struct GradientKey {
    float time = 0.f;
    Color color = Color::White;
};

/// A textured strip through points: outlines, trails, ropes, laser beams. Widths are local units
/// (the object's scale applies); joins sharper than about 25 degrees are rounded, gentler ones mitred.
/// Without a texture the line uses a strip with soft edges, so it looks smooth at any size.
class LineRenderer final : public Renderable {
public:
    enum class TextureMode : std::uint8_t {
        Stretch,  ///< u runs 0 to 1 over the whole line (times textureScale.x).
        Tile,     ///< u grows by 1 every `tileLength` units (the texture must repeat).
    };
    struct Settings {
        float startWidth = 0.1f;
        float endWidth = 0.1f;
        bool loop = false;        ///< Joins the last point to the first.
        bool worldSpace = false;  ///< Points are world positions; the object's transform is ignored.
        int cornerSegments = 4;   ///< Triangles in a rounded join.
        int capSegments = 0;      ///< Triangles in each round end; 0 ends square at the point.
        TextureMode textureMode = TextureMode::Stretch;
        float tileLength = 1.f;
        Vec2 textureScale{1.f};
    };

    LineRenderer() = default;
    explicit LineRenderer(Settings s) : settings(s) {}

    void SetPoints(std::vector<Vec2> points);
    [[nodiscard]] const std::vector<Vec2>& Points() const { return points; }
    void SetSettings(const Settings& s);
    [[nodiscard]] const Settings& GetSettings() const { return settings; }
    void SetWidth(float start, float end);
    /// Colour along the line (times the renderer's colour); one key gives a single colour.
    void SetGradient(std::vector<GradientKey> keys);
    void SetColors(Color start, Color end) { SetGradient({{0.f, start}, {1.f, end}}); }
    /// Null: the soft-edged strip.
    void SetTexture(TextureRef texture);

protected:
    void Build(Geometry& out) override;
    void Refresh() override;
    [[nodiscard]] Texture* MainTexture() const override;

private:
    [[nodiscard]] Color ColorAt(float t) const;

    std::vector<Vec2> points;
    std::vector<GradientKey> gradient{{0.f, Color::White}};
    Settings settings;
    TextureRef texture;
    std::uint64_t followedTransform = ~0ull;
};

}  // namespace engine
