/*
 * Builds the start screen in one pass: camera, backdrop, title, loading bar and version label,
 * then the objects that apply the frame rate and run the startup. The interface comes first
 * because later components are given references into it: the loading bar gets the fill's
 * rectangle, and the startup gets the version label.
 */
#include "app/scenes/boot_scene.h"

#include "app/display_frame_rate.h"
#include "app/palette.h"
#include "app/scenes/backdrop.h"
#include "app/scenes/loading_bar.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/boot/game_startup.h"
#include "foundation/kit/ui/label_text.h"
#include "foundation/utilities/components/frame_rate_manager.h"

namespace app {

using engine::Anchor;

void BuildBootScene(engine::Scene& scene, const BootSceneSettings& settings) {
    scene.CreateObject("MainCamera")
        .Add<engine::Camera>(engine::Camera::Settings{.clearColor = Palette::Sky});
    engine::UiBuilder ui(scene);
    // Uses the default without a banner, so the hills keep their fixed height; the backdrop has
    // its own canvas, apart from BootCanvas.
    BuildBackdrop(ui);

    auto& canvas = ui.Canvas("BootCanvas");
    auto& title = canvas.Empty("Title").Anchor(Anchor::Center).Size(1500, 520).Position(0, 110);
    // LogoLabel scales its effects with the font size: at 250 the outline is 18.75 units thick and
    // the shadow drops 15.
    LogoLabel(title, "LUMIRO", 250, "Logo").Anchor(Anchor::Top).Size(1500, 320).Position(0, 0);
    title.Label("A cat, five rivals, one finish line", "Tagline")
        .Anchor(Anchor::Bottom)
        .Size(1500, 90)
        .Position(0, 40)
        .FontSize(56)
        .Outline(Palette::Outline, 6.f);

    // Shared by the track's picture and the LoadingBar settings, so that a full bar matches the
    // track it is drawn in.
    constexpr float trackWidth = 720.f, trackHeight = 56.f;
    auto& loading = canvas.Empty("Loading").Anchor(Anchor::Bottom).Size(trackWidth, 150).Position(0, 150);
    loading.Label("Loading...", "LoadingText")
        .Anchor(Anchor::Top)
        .Size(trackWidth, 70)
        .FontSize(44)
        .Outline(Palette::Outline, 5.f);
    auto& track = loading.Image("LoadingTrack", "ui/builtin/pill")
                      .Anchor(Anchor::Bottom)
                      .Size(trackWidth, trackHeight)
                      .Position(0, 0)
                      .Color(Palette::Outline.WithAlpha(0.45f));
    // The pill's ends are 16 units round at scale 1: rounder, to the track's half height.
    float ends = trackHeight * 0.5f / 16.f;
    // Slicing keeps the round ends in shape while the middle stretches to 720 units. The scale
    // works out as 56 * 0.5 / 16 = 1.75, which makes each end 16 * 1.75 = 28 units, half the
    // track's height.
    track.Get<engine::UiImage>().type = engine::UiImage::Type::Sliced;
    track.Get<engine::UiImage>().preserveAspect = false;
    track.Get<engine::UiImage>().borderScale = ends;
    // Inside the track (an image is no container: the builder would put it beside).
    auto& fill = ui.Wrap(track.GetObject())
                     .Image("LoadingFill", "ui/builtin/pill")
                     .Anchor(Anchor::Left)
                     .Pivot({0.f, 0.5f})
                     .Size(trackHeight, trackHeight)
                     .Position(0, 0)
                     .Color(Palette::Gold);
    // Needs the same slicing and scale as the track so that the ends coincide. At its first size
    // of 56 x 56 the two 28 unit ends meet and form a circle.
    fill.Get<engine::UiImage>().type = engine::UiImage::Type::Sliced;
    fill.Get<engine::UiImage>().preserveAspect = false;
    fill.Get<engine::UiImage>().borderScale = ends;
    // The minimum width equals the height because a narrower fill would have no room for both
    // round ends. The fill is anchored and pivoted at its left edge, so added width extends to the
    // right.
    track.GetObject().Add<LoadingBar>(
        LoadingBar::Settings{.fill = fill.Rect(), .trackWidth = trackWidth, .minWidth = trackHeight});

    // Left empty here; the startup component at the end receives this label along with the version
    // text. Anchor and pivot are both the bottom left corner, so the position is a plain margin of
    // 40 by 28 units.
    auto& version = canvas.Label("", "VersionText")
                        .Anchor(Anchor::BottomLeft)
                        .Pivot({0.f, 0.f})
                        .Size(700, 60)
                        .Position(40, 28)
                        .FontSize(34)
                        .Align(engine::HorizontalAlign::Left)
                        .Outline(Palette::Outline, 4.f);
    auto& versionText = version.GetObject().Add<Brindle::LabelText>();

    // The stored frame-rate switch, applied once as the game starts.
    engine::Engine& engine = scene.GetWorld().GetEngine();
    // Both callbacks hold the engine by reference and look the display up when called, so the
    // engine must outlive this component.
    scene.CreateObject("FrameRate")
        .Add<Lumiro::Utilites::FrameRateManager>(Lumiro::Utilites::FrameRateManager::Display{
            .refreshRate = [&engine] { return DisplayRefreshRate(engine); },
            .setTargetFrameRate = [&engine](int rate) { SetTargetFrameRate(engine, rate); }});

    // Added last, when the screen it works with is complete; it takes versionText, so the label
    // has to exist by now.
    scene.CreateObject("GameStartup")
        .Add<Brindle::GameStartup>(
            Brindle::GameStartup::Settings{settings.game, versionText, settings.version});
}

}  // namespace app
