/*
 * Fills a scene with a camera, the shared backdrop and one canvas holding a shadowed panel. The
 * caller's title and subtitle become labels inside that panel, so they move with it when it is
 * repositioned.
 */
#include "app/scenes/placeholder_scene.h"

#include "app/palette.h"
#include "app/scenes/backdrop.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"

namespace app {

using engine::Anchor;

void BuildPlaceholderScene(engine::Scene& scene, std::string_view title, std::string_view subtitle) {
    scene.CreateObject("MainCamera")
        .Add<engine::Camera>(engine::Camera::Settings{.clearColor = Palette::Sky});
    engine::UiBuilder ui(scene);
    BuildBackdrop(ui);
    auto& canvas = ui.Canvas("Canvas");
    // A soft shadow a little below the panel.
    auto& shadow = canvas.Image("PanelShadow", "ui/builtin/shadow")
                       .Anchor(Anchor::Center)
                       .Size(1240, 620)
                       .Position(0, 30)
                       .Sprite("ui/builtin/shadow")
                       .Color(engine::Color::White.WithAlpha(0.7f));
    // With both centred, the shadow is 100 units larger each way and sits 30 lower, so it shows 80
    // units below the panel but only 20 above: bottoms at -280 and -200, tops at 340 and 320.
    shadow.Get<engine::UiImage>().borderScale = 2.f;
    auto& panel =
        canvas.Panel("Panel").Anchor(Anchor::Center).Size(1140, 520).Position(0, 60).Color(Palette::Violet);
    // Both labels are offset inwards from the panel edge they are anchored to, hence the negative
    // y here and the positive one for the subtitle.
    LogoLabel(panel, title, 150, "Title").Anchor(Anchor::Top).Size(1100, 240).Position(0, -60);
    panel.Label(subtitle, "Subtitle")
        .Anchor(Anchor::Bottom)
        .Size(1000, 160)
        .Position(0, 70)
        .FontSize(52)
        .Outline(Palette::Outline, 6.f);
}

}  // namespace app
