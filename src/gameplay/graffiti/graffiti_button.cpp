/*
 * Assembles the graffiti button in code as a small tree: a root with the outline, a face holding
 * the symbol, and a cooldown cover beside the face. The root also carries the button, the cooldown
 * and the view, added last because each needs references to the pieces made before it.
 */
#include "gameplay/graffiti/graffiti_button.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "gameplay/graffiti/cooldown_view.h"
#include "gameplay/graffiti/graffiti_view.h"

namespace Lumiro::UI {
namespace {

const engine::Color Ink = engine::Color::Hex(0x2b1d3aff);
const engine::Color Violet = engine::Color::Hex(0x8a6cf0ff);

engine::Object& Child(engine::Object& parent, const char* name, float size) {
    engine::Object& o = parent.CreateChild(name);
    auto& rect = o.Add<engine::RectTransform>();
    rect.SetAnchor(engine::Anchor::Center);
    rect.SetSizeDelta(engine::Vec2(size));
    return o;
}

}  // namespace

GraffitiView& BuildGraffitiButton(engine::Object& canvas, float size) {
    engine::Object& root = canvas.CreateChild("GraffitiButton");
    auto& rect = root.Add<engine::RectTransform>();
    rect.SetAnchor(engine::Anchor::BottomRight);
    rect.SetSizeDelta(engine::Vec2(size));
    // A fixed offset from the bottom right anchor; it does not scale with the size argument.
    rect.SetAnchoredPosition({-185.f, 790.f});
    auto& outline = root.Add<engine::UiImage>("ui/builtin/round");
    outline.SetColor(Ink);

    // Sizes are fractions of the whole button: at 150 the face and cover are 129 across and the
    // symbol 84, which leaves a ring of outline about 10 wide.
    engine::Object& face = Child(root, "Face", size * 0.86f);
    auto& faceImage = face.Add<engine::UiImage>("ui/builtin/round");
    faceImage.SetColor(Violet);
    // The inner images take no raycasts, leaving the root's outline image as the touch target,
    // even while the cover is shown.
    faceImage.SetRaycastTarget(false);
    engine::Object& symbol = Child(face, "Symbol", size * 0.56f);
    symbol.Add<engine::UiImage>("controls/spray").SetRaycastTarget(false);

    engine::Object& coverObject = Child(root, "Cooldown", size * 0.86f);
    auto& cover = coverObject.Add<engine::UiImage>("ui/builtin/round");
    cover.type = engine::UiImage::Type::Filled;
    cover.fillMethod = engine::UiImage::FillMethod::Radial;
    cover.fillOrigin = engine::UiImage::FillOrigin::Top;
    cover.SetColor(Ink.WithAlpha(0.6f));
    cover.SetRaycastTarget(false);
    // Matches the idle state that CooldownView shows with a share of 0: nothing filled and the
    // image off.
    cover.SetFillAmount(0.f);
    cover.SetEnabled(false);

    auto& button = root.Add<engine::Button>();
    button.targetGraphic = &faceImage;
    auto& cooldown = root.Add<CooldownView>(&cover);
    return root.Add<GraffitiView>(button, cooldown);
}

}  // namespace Lumiro::UI
