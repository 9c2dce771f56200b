#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/render_types.h"
#include "engine/scene/component.h"

namespace engine {

class Renderer;

/// An orthographic camera. It looks from its object's world position and rotation (x and y; z is
/// ignored) and draws every renderer on the layers of its culling mask into its viewport.
///
/// Cameras render in order of `depth` (lowest first; equal depths in creation order). Around its
/// drawing a camera raises PreRender (after the renderer's BeginCameraRendering) and PostRender (before
/// EndCameraRendering): a shake may move the camera's object in PreRender and put it back in PostRender,
/// and the drawing uses the moved position.
///
/// Coordinates: screen points are pixels from the top left of the render target (as the input and the
/// playtest tool give them); viewport points are [0, 1] from the bottom left of this camera's
/// viewport; world points are world units.
class Camera final : public Component {
public:
    enum class Clear : std::uint8_t {
        Color,    ///< Fill the viewport with clearColor (and clear the stencil).
        Nothing,  ///< Draw over what earlier cameras drew (the stencil is still cleared).
    };

    struct Settings {
        float orthographicSize =
            5.4f;  ///< Half the view's height in world units (5.4: 100 px a unit at 1080p).
        Color clearColor = Color::Hex(0x20242cff);
        Clear clear = Clear::Color;
        std::uint32_t cullingMask = 0xffffffffu;  ///< Bit n draws objects of layer n.
        int depth = 0;                            ///< Render order; higher draws later (on top).
        Rect viewport{{0.f, 0.f}, {1.f, 1.f}};    ///< Fractions of the target, from the bottom left.
    };

    Camera() = default;
    explicit Camera(Settings s) : settings(s) {}

    Settings settings;

    /// Raised with this camera before it culls and draws, and after it has drawn.
    Signal<Camera&> PreRender;
    Signal<Camera&> PostRender;

    [[nodiscard]] float OrthographicSize() const { return settings.orthographicSize; }
    void SetOrthographicSize(float size) { settings.orthographicSize = size; }

    /// The viewport in pixels of the render target (top-left origin).
    [[nodiscard]] PixelRect PixelViewport() const;
    /// Width over height of the viewport.
    [[nodiscard]] float Aspect() const;
    /// Half the view's width and height in world units.
    [[nodiscard]] Vec2 HalfExtents() const;
    /// The axis-aligned world rectangle the camera sees (the bounds of the rotated view).
    [[nodiscard]] Rect WorldView() const;
    /// World units per pixel of the target.
    [[nodiscard]] float WorldPerPixel() const;
    /// World to clip space.
    [[nodiscard]] Mat4 ViewProjection() const;

    [[nodiscard]] Vec2 WorldToViewport(Vec2 world) const;
    [[nodiscard]] Vec2 ViewportToWorld(Vec2 viewport) const;
    [[nodiscard]] Vec2 ViewportToScreen(Vec2 viewport) const;
    [[nodiscard]] Vec2 ScreenToViewport(Vec2 screen) const;
    [[nodiscard]] Vec2 WorldToScreen(Vec2 world) const { return ViewportToScreen(WorldToViewport(world)); }
    [[nodiscard]] Vec2 ScreenToWorld(Vec2 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }
    /// Whether a screen point lies in this camera's viewport.
    [[nodiscard]] bool ContainsScreenPoint(Vec2 screen) const;

    /// Creation order among cameras (ties of depth).
    [[nodiscard]] std::uint64_t Serial() const { return serial; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Renderer;
    [[nodiscard]] Vec2 TargetSize() const;
    [[nodiscard]] Mat3 WorldToView() const;

    Renderer* renderer = nullptr;
    std::uint64_t serial = 0;
};

}  // namespace engine
