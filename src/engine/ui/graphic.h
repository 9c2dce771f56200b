#pragma once

#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;
class UiMesh;
class UiSystem;

/// Sizes an element asks of a layout group along one axis (canvas units); flexible is a weight for the
/// space left over (0 takes none).
struct LayoutSizes {
    float min = 0.f;
    float preferred = 0.f;
    float flexible = 0.f;
};

/// Something an interface element draws: images, labels, and whatever other parts of the engine show in
/// a canvas (skeletons, particles). Its canvas calls Populate in tree order (parents first, then
/// children in sibling order), so later siblings draw on top; the object's RectTransform gives the
/// rectangle. A graphic is also what raycasts hit: while `RaycastTarget` is on and its point test
/// passes, a pointer over its rectangle lands on its object.
class Graphic : public Component {
public:
    [[nodiscard]] const Color& GetColor() const { return color; }
    void SetColor(const Color& c) { color = c; }
    /// Alpha of the colour (FadeTo works on graphics).
    [[nodiscard]] float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    /// Multiplies the colour; buttons and toggles tint their graphic with it for their state.
    [[nodiscard]] const Color& Tint() const { return tint; }
    void SetTint(const Color& c) { tint = c; }
    /// The colour drawn: colour times tint.
    [[nodiscard]] Color DrawColor() const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }

    [[nodiscard]] bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    /// A further test of a screen point (pixels, top left) that lies in the rectangle; false lets the
    /// pointer through to what is below (an overlay with a hole over a highlighted control).
    std::function<bool(Vec2 screen)> raycastFilter;
    /// Whether a screen point inside the rectangle hits this graphic (the filter's say).
    [[nodiscard]] bool IsRaycastLocationValid(Vec2 screen) const {
        return !raycastFilter || raycastFilter(screen);
    }

    /// Null draws with the canvas's material (which keeps it inside its masks). A material of its own is
    /// used as it is, stencil included.
    void SetMaterial(MaterialRef m) { material = std::move(m); }
    [[nodiscard]] const MaterialRef& GetMaterial() const { return material; }

    [[nodiscard]] RectTransform& Rect() const;

    /// Adds the graphic's triangles in its local space; `rect` is its RectTransform's rectangle.
    virtual void Populate(UiMesh& mesh, const engine::Rect& rect) = 0;
    /// Called by the layout pass before sizes are asked and before drawing (text lays itself out here).
    virtual void Prepare(UiSystem& /*ui*/) {}
    /// What the graphic asks of a layout along an axis (0 x, 1 y); none leaves the element's own size.
    virtual std::optional<LayoutSizes> Sizes(int /*axis*/) { return std::nullopt; }

protected:
    void OnCreate() override;

    MaterialRef material;

private:
    Color color = Color::White;
    Color tint = Color::White;
    bool raycastTarget = true;
};

}  // namespace engine
