#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class Camera;
class CanvasRenderer;
class RectTransform;
class UiSystem;

enum class CanvasMode : std::uint8_t {
    /// Drawn over everything by the interface's own camera, in screen pixels.
    ScreenOverlay,
    /// An object of the world: drawn by the world's cameras with the sprites, sorted by its sorting
    /// layer and order. Its rectangle is its RectTransform's; scale the object to world units.
    World,
};

/// How a screen-overlay canvas turns the screen into canvas units.
enum class CanvasScaling : std::uint8_t {
    /// The reference resolution is always fully visible; the canvas grows wider (21:9) or taller (4:3).
    Expand,
    /// The canvas is never larger than the reference: one side is cut on other shapes.
    Shrink,
    /// Scales by the width, the height, or between them in log space (`matchWidthOrHeight` 0 to 1).
    MatchWidthOrHeight,
    /// `scaleFactor` pixels a unit at 96 dpi (more on denser screens).
    ConstantPixelSize,
};

struct CanvasSettings {
    CanvasMode mode = CanvasMode::ScreenOverlay;
    /// Higher draws on top and is hit first; among screen overlays, and within a world canvas's
    /// sorting layer as its order in layer.
    int sortingOrder = 0;
    std::string sortingLayer = "UI";  ///< World canvases: a renderer sorting layer.
    CanvasScaling scaling = CanvasScaling::Expand;
    Vec2 referenceResolution{1920.f, 1080.f};
    float matchWidthOrHeight = 0.5f;  ///< 0 by width, 1 by height (MatchWidthOrHeight).
    float scaleFactor = 1.f;          ///< ConstantPixelSize.
};

/// The root of a tree of interface elements: it lays them out, draws them as one batch in tree order,
/// and is what raycasts ask. A canvas below another canvas is nested: it is placed like any element
/// but draws and sorts on its own (a drop-down's list over the rest of its screen).
///
/// A screen-overlay root canvas covers the screen: its rectangle is the screen divided by the scale
/// factor (1920 x 1080 at 1080p with the defaults; 1920 x 1440 at 4:3, 2520 x 1080 at 21:9), and
/// it places its object itself (at OverlayOrigin, in pixels), so keep it a root or under unscaled
/// objects. Its object goes on UiLayer.
class Canvas final : public Component {
public:
    using Settings = CanvasSettings;

    Canvas() = default;
    explicit Canvas(Settings s) : settings(std::move(s)) {}

    Settings settings;

    [[nodiscard]] bool IsNested() const;
    /// The outermost canvas of this one's tree (itself when a root).
    [[nodiscard]] Canvas& RootCanvas();
    [[nodiscard]] CanvasMode Mode();
    [[nodiscard]] int SortingOrder() const { return settings.sortingOrder; }
    void SetSortingOrder(int order) { settings.sortingOrder = order; }

    /// Canvas units to pixels (screen overlays; 1 for world canvases).
    [[nodiscard]] float ScaleFactor() const;
    /// The canvas's size in canvas units.
    [[nodiscard]] Vec2 Size() const;
    [[nodiscard]] RectTransform& Rect() const;

    /// The camera raycasts of a world canvas go through: `eventCamera`, else the renderer's main camera.
    [[nodiscard]] Camera* EventCamera() const;
    Handle<Camera> eventCamera;

    /// World point to screen pixels (top left), and back; none when no camera shows the canvas.
    [[nodiscard]] Vec2 WorldToScreen(Vec2 world) const;
    [[nodiscard]] std::optional<Vec2> ScreenToWorld(Vec2 screen) const;
    /// Screen pixels to this canvas's own local space (canvas units, origin at its pivot), and back.
    [[nodiscard]] std::optional<Vec2> ScreenToCanvas(Vec2 screen) const;
    [[nodiscard]] Vec2 CanvasToScreen(Vec2 local) const;

    /// Lays out the whole tree of the root canvas now: rectangles, layout groups, size fitters, text.
    void LayOut();
    /// The rendering part (made when the canvas is enabled).
    [[nodiscard]] CanvasRenderer* Renderer() const { return renderer.Get(); }
    /// The rendering part's creation order: among equal sorting orders, the later drawn on top.
    [[nodiscard]] std::uint64_t DrawSerial() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

public:
    /// Places a root overlay canvas over the screen (the layout pass does it).
    void FitScreen(UiSystem& ui);

private:
    friend class UiSystem;

    Handle<CanvasRenderer> renderer;
    UiSystem* ui = nullptr;
};

}  // namespace engine
