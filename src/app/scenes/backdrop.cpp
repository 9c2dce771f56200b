#include "app/scenes/backdrop.h"

#include "app/palette.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace app {
namespace {

using engine::Anchor;

/// A picture of the backdrop art, stretched to `width` x `height` canvas units.
engine::UiElement& Art(engine::UiElement& parent, std::string_view name, std::string_view sprite,
                       Anchor anchor, float width, float height) {
    // Anchor before Size: anchoring keeps the size the element last had.
    auto& e = parent.Image(name, sprite).Anchor(anchor).Size(width, height);
    e.Get<engine::UiImage>().preserveAspect = false;
    return e;
}

}  // namespace

void BuildBackdrop(engine::UiBuilder& ui) {
    engine::CanvasSettings settings;
    settings.sortingOrder = -10;
    auto& canvas = ui.Canvas("Backdrop", settings);

    auto& sky = canvas.Empty("Sky").Stretch();
    // The upper sky a shade deeper: two tones instead of a gradient.
    auto& high = sky.Image("SkyHigh", "ui/builtin/white").Color(Palette::SkyHigh.WithAlpha(0.45f));
    high.Get<engine::UiImage>().preserveAspect = false;
    high.Rect().SetAnchors({0.f, 0.62f}, {1.f, 1.f});
    high.Rect().SetOffsets({0.f, 0.f}, {0.f, 0.f});
    Art(sky, "Sun", "backdrop/sun", Anchor::TopRight, 300, 300).Position(-120, -110);
    Art(sky, "CloudA", "backdrop/cloud", Anchor::Top, 420, 220).Position(-770, -150);
    Art(sky, "CloudB", "backdrop/cloud", Anchor::Top, 240, 126).Position(90, -70);
    Art(sky, "CloudC", "backdrop/cloud", Anchor::TopRight, 230, 120).Position(-470, -470);

    // Three depths: the far hill, the near hill, and whatever a screen puts in front.
    auto& land = canvas.Empty("Land").Stretch();
    Art(land, "HillFar", "backdrop/hill_far", Anchor::Bottom, 1720, 800)
        .Pivot({0.5f, 0.f})
        .Position(-430, -140);
    Art(land, "HillNear", "backdrop/hill_near", Anchor::Bottom, 1920, 720)
        .Pivot({0.5f, 0.f})
        .Position(560, -250);
}

engine::UiElement& LogoLabel(engine::UiElement& parent, std::string_view text, float fontSize,
                             std::string_view name) {
    auto& logo = parent.Label(text, name).FontSize(fontSize).TextColor(Palette::Gold).Wrap(false);
    auto& label = logo.Get<engine::Label>();
    label.SetOutline(Palette::Outline, fontSize * 0.075f);
    label.SetShadow(Palette::Outline.WithAlpha(0.55f), {0.f, fontSize * 0.06f}, 3.f);
    return logo;
}

}  // namespace app
