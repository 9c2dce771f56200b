#include "app/scenes/backdrop.h"

#include "app/palette.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "menus/widgets/banner_clearance.h"

namespace app {
namespace {

using engine::Anchor;

/// Canvas units the menu's banner covers on a 16:9 screen (14 % of 1080, to the whole pixel).
constexpr float SixteenByNineBanner = 152.f;

/// A picture of the backdrop art, stretched to `width` x `height` canvas units.
engine::UiElement& Art(engine::UiElement& parent, std::string_view name, std::string_view sprite,
                       Anchor anchor, float width, float height) {
    // Anchor before Size: anchoring keeps the size the element last had.
    auto& e = parent.Image(name, sprite).Anchor(anchor).Size(width, height);
    e.Get<engine::UiImage>().preserveAspect = false;
    return e;
}

/// Carries a hill's foot down below the screen's bottom, for a land raised over a tall screen's banner
/// strip that the banner does not cover (not yet shown, or no ads): the hill's lowest band with its
/// outlined sides, over the art's bottom edge. `hill` is the hill's picture; the art is drawn at twice
/// its size, so its 10 unit outline is 20 canvas units wide, its middle 12 units in from each side.
void HillFoot(engine::UiElement& land, const engine::UiElement& hill, std::string_view name,
              engine::Color band) {
    constexpr float Depth = 700.f;   // Below the hill's bottom edge: enough for a 9:21 screen.
    constexpr float Overlap = 12.f;  // Over the art's bottom edge and its outline.
    constexpr float Side = 2.f, Stroke = 20.f;
    const engine::RectTransform& rect = hill.Rect();
    engine::Vec2 size = rect.SizeDelta();
    auto& foot = land.Empty(name)
                     .Anchor(Anchor::Bottom)
                     .Pivot({0.5f, 1.f})
                     .Size(size.x - 2.f * Side, Depth + Overlap)
                     .Position(rect.AnchoredPosition().x, rect.AnchoredPosition().y + Overlap)
                     .Sprite("ui/builtin/white")
                     .Color(Palette::Outline);
    foot.Get<engine::UiImage>().SetRaycastTarget(false);
    auto& fill = foot.Empty("Band").Stretch(engine::Edges::Symmetric(Stroke, 0.f)).Sprite("ui/builtin/white");
    fill.Color(band);
    fill.Get<engine::UiImage>().SetRaycastTarget(false);
}

}  // namespace

void BuildBackdrop(engine::UiBuilder& ui, bool aboveBanner) {
    engine::CanvasSettings settings;
    settings.sortingOrder = -10;
    auto& canvas = ui.Canvas("Backdrop", settings);

    auto& sky = canvas.Empty("Sky").Stretch();
    // One smooth gradient over the whole height, deep at the top: no band edge on any screen shape.
    auto& gradient = sky.Image("SkyGradient", "backdrop/sky").Stretch();
    gradient.Get<engine::UiImage>().preserveAspect = false;
    gradient.Get<engine::UiImage>().SetRaycastTarget(false);
    Art(sky, "Sun", "backdrop/sun", Anchor::TopRight, 300, 300).Position(-120, -110);
    Art(sky, "CloudA", "backdrop/cloud", Anchor::Top, 420, 220).Position(-770, -150);
    Art(sky, "CloudB", "backdrop/cloud", Anchor::Top, 240, 126).Position(90, -70);
    Art(sky, "CloudC", "backdrop/cloud", Anchor::TopRight, 230, 120).Position(-470, -470);

    // Three depths: the far hill, the near hill, and whatever a screen puts in front. Over a banner the
    // land rises by what the banner is taller than on a 16:9 screen, so the hills show as they do there.
    auto& land = canvas.Empty("Land").Stretch();
    if (aboveBanner)
        land.GetObject().Add<Lumiro::UI::BannerClearance>(
            Lumiro::UI::BannerClearance::Settings{.minimum = 0.f, .gap = -SixteenByNineBanner});
    auto& far = Art(land, "HillFar", "backdrop/hill_far", Anchor::Bottom, 1720, 800)
                    .Pivot({0.5f, 0.f})
                    .Position(-430, -140);
    HillFoot(land, far, "HillFarFoot", engine::Color::Hex(0x37924fff));
    auto& near = Art(land, "HillNear", "backdrop/hill_near", Anchor::Bottom, 1920, 720)
                     .Pivot({0.5f, 0.f})
                     .Position(560, -250);
    HillFoot(land, near, "HillNearFoot", engine::Color::Hex(0x69bf4eff));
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
