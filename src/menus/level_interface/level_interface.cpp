/*
 * Builds a level's interface into a scene: the HUD, the settings popup and the three screens shown
 * at the end of a run. BuildHud and BuildSettingsPopup each make a canvas, lay elements out on it
 * and hand them to view components as parts. AddLevelInterface calls both, links the settings
 * button to the popup, chains the end screens and offers those through the scene's container. The
 * results go back as plain pointers to components that live on scene objects. On-screen controls
 * and the bots creator are looked up in the scene, so they must exist before the call to be
 * linked.
 */
#include "menus/level_interface/level_interface.h"

#include <string>
#include <utility>

#include "engine/inject/container.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/ui/label_text.h"
#include "gameplay/level/states/level_stopwatch_view.h"
#include "gameplay/level/ui/level_progress_view.h"
#include "gameplay/level/ui/run_result_view.h"
#include "gameplay/level/ui/win_panel_view.h"
#include "gameplay/rivals/replay/bots_creator.h"
#include "menus/effects/animated_text.h"
#include "menus/hud/gameplay_view.h"
#include "menus/hud/level_countdown_ui.h"
#include "menus/hud/level_progress_tracker_view.h"
#include "menus/kit/kit_builder.h"
#include "menus/level_end/level_end_layouts.h"
#include "menus/level_end/level_progress_view.h"
#include "menus/level_end/run_result_view.h"
#include "menus/level_end/win_panel_view.h"
#include "menus/popups/gameplay_settings_popup.h"
#include "menus/popups/popup_frame.h"

namespace Lumiro::UI {

using engine::Anchor;
using engine::UiElement;
namespace Art = Kit::Art;
namespace TextStyles = Kit::TextStyles;

namespace {

constexpr int HudSortingOrder = 5;        ///< Under the on-screen controls (10).
constexpr int LevelEndSortingOrder = 30;  ///< Over them: the controls take no taps meanwhile.
constexpr int PopupSortingOrder = 40;     ///< The race's settings, over everything.

/// The race's settings popup: sound, music and vibration, a restart from the checkpoint and the way
/// home. The HUD's settings button opens it.
GameplaySettingsPopup& BuildSettingsPopup(engine::Scene& scene, const LevelInterfaceLinks& links) {
    engine::UiBuilder ui(scene);
    UiElement& canvas = ui.Canvas("PopupCanvas", {.sortingOrder = PopupSortingOrder});
    Kit::PopupFrame made = Kit::BuildPopupFrame(canvas, "GameplaySettingsPopup", "SETTINGS", {1200.f, 800.f});
    UiElement& panel = *made.panel;
    // The style is set before the Toggle calls below, which pass no size, font or sprite of their
    // own.
    ui.style.toggleSize = 96.f;
    ui.style.fontSize = 44.f;
    ui.style.boxSprite = std::string(Art::Pill);
    ui.style.checkColor = Kit::Palette::Green;
    // Two columns of 520 with a gap of 20 need 1060 of the 1080 width. Three toggles make two
    // rows, and 120 + 20 + 120 fills the height of 260 exactly, so a further row would need a
    // taller grid.
    UiElement& switches = panel.Grid({520.f, 120.f}, 2, "Switches")
                              .Spacing(20)
                              .Anchor(Anchor::Center)
                              .Size(1080, 260)
                              .Position(0, 70);
    UiElement& sound = switches.Toggle("SoundToggle", "Sound");
    UiElement& music = switches.Toggle("MusicToggle", "Music");
    UiElement& vibration = switches.Toggle("VibrationToggle", "Vibration");
    for (UiElement* t : {&sound, &music, &vibration}) Kit::StyleToggleLabel(*t);
    // Reads the size before changing the anchor and sets it again afterwards, so the button keeps
    // the size it was built with whatever the anchor change does to it.
    auto anchored = [](UiElement& e, Anchor anchor) -> UiElement& {
        engine::Vec2 size = e.Rect().SizeDelta();
        return e.Anchor(anchor).Size(size.x, size.y);
    };
    // The buttons are 420 wide and centred 240 to either side of the middle, which leaves a gap of
    // 60 between them. A wider button needs a larger offset here and on the home button.
    UiElement& restart = anchored(Kit::Button(panel, "RestartButton", "RESTART",
                                              {.color = Kit::ButtonColor::Gold, .size = {420.f, 130.f}}),
                                  Anchor::Bottom)
                             .Position(-240, 70);
    UiElement& home = anchored(Kit::Button(panel, "HomeButton", "MENU",
                                           {.color = Kit::ButtonColor::Blue, .size = {420.f, 130.f}}),
                               Anchor::Bottom)
                          .Position(240, 70);

    auto& popup = made.root->GetObject().Add<GameplaySettingsPopup>(
        GameplaySettingsPopup::Settings{.mainMenuSceneData = links.mainMenuScene});
    popup.SetFrame(made.frame);
    // The scene service is the game's; the checkpoints and music come from the scene's container.
    popup.SetServices(nullptr, nullptr, links.sceneService);
    // Get on a scene object gives a pointer, while Get on a UiElement gives a reference, hence the
    // address-of on the toggles alone.
    popup.SetParts({.homeButton = home.GetObject().Get<engine::Button>(),
                    .restartButton = restart.GetObject().Get<engine::Button>(),
                    .soundToggle = &sound.Get<engine::Toggle>(),
                    .musicToggle = &music.Get<engine::Toggle>(),
                    .vibrationToggle = &vibration.Get<engine::Toggle>()});
    // Hidden at the end, once frame, services and parts are in place. The settings button wired in
    // AddLevelInterface calls Show on it.
    made.root->GetObject().SetActive(false);
    return popup;
}

// Fills raceBar, countdown and hud in made and leaves its other members alone. GameplayView is
// added last, because its Parts point at elements built before it.
void BuildHud(engine::Scene& scene, LevelInterface& made) {
    engine::UiBuilder ui(scene);
    UiElement& canvas = ui.Canvas("HudCanvas", {.sortingOrder = HudSortingOrder});
    UiElement& hud = canvas.Empty("Hud").Stretch().SafeArea();

    // Coins at the top left; the box widens to the right with the number.
    UiElement& coins = Kit::Counter(hud, "Coins", Art::IconCoin, {240.f, 92.f})
                           .Anchor(Anchor::TopLeft)
                           .Pivot({0.f, 0.5f})
                           .Position(70.f, -80.f);
    // The counter was named Coins, and its parts are looked up with that name in front, so
    // renaming it means changing both lookups. A miss is tolerated: the label component is skipped
    // and GameplayView receives a null part.
    engine::Object* coinsText = Kit::FindPart(coins.GetObject(), "CoinsText");
    engine::Object* coinsIcon = Kit::FindPart(coins.GetObject(), "CoinsIcon");
    if (coinsText) coinsText->Add<Brindle::LabelText>();
    // This layer stretches over the coin box and carries both the template and the AnimatedText
    // component, so the floating texts are placed relative to the box and move with it.
    UiElement& floats = coins.Empty("CoinFloats").Stretch();
    // "+5" pops beside the box, right of the number, and rises clear of it: never over the count.
    UiElement& floatTemplate = Kit::Text(floats, "+1", TextStyles::Heading, "CoinFloatTemplate")
                                   .Anchor(Anchor::Right)
                                   .Pivot({0.f, 0.5f})
                                   .Size(260.f, 80.f)
                                   .Position(18.f, -22.f)
                                   .Align(engine::HorizontalAlign::Left)
                                   .TextColor(Kit::Palette::Gold);
    // Switched off because it serves AnimatedText as a pattern; left active, it would stand beside
    // the coins as a lasting +1.
    floatTemplate.GetObject().SetActive(false);
    auto& animated = floats.GetObject().Add<AnimatedText>(
        AnimatedText::Settings{.textPrefab = &floatTemplate.Get<engine::Label>()});

    // The running time at the top middle, the race bar under it.
    UiElement& timer = hud.Empty("Timer")
                           .Anchor(Anchor::Top)
                           .Size(330.f, 88.f)
                           .Position(0.f, -74.f)
                           .Sprite(Art::Pill)
                           .Color(Kit::Palette::PanelDeep);
    timer.Image("Icon", Art::IconClock).Anchor(Anchor::Left).Size(84.f, 84.f).Position(8.f, 2.f);
    // The insets leave 330 - 96 - 24 = 210 by 88 - 6 - 12 = 70 for the digits. The large left
    // inset keeps them off the 84-wide clock icon.
    UiElement& time = Kit::Text(timer, "00:00:00", TextStyles::Number, "Time")
                          .Stretch({.left = 96.f, .right = 24.f, .top = 6.f, .bottom = 12.f});
    time.GetObject().Add<Brindle::LabelText>();
    timer.GetObject().Add<LevelStopwatchView>();

    UiElement& bar = hud.Empty("RaceBar")
                         .Anchor(Anchor::Top)
                         .Size(860.f, 40.f)
                         .Position(0.f, -172.f)
                         .Sprite(Art::BarTrack);
    bar.Get<engine::UiImage>().borderScale = 0.6f;
    bar.Image("Flag", Art::Flag)
        .Anchor(Anchor::Right)
        .Pivot({0.2f, 0.1f})
        .Size(64.f, 78.f)
        .Position(6.f, 0.f);
    // The strip is 800 wide inside the 860 bar, so its ends stay 30 short of the bar's ends on
    // both sides.
    UiElement& strip = bar.Empty("Icons").Anchor(Anchor::Center).Size(800.f, 10.f).Position(0.f, 8.f);
    // The tracker sits on the Hud object and not on the bar, which is switched off just below; a
    // component on the bar would go inactive with it. The bots creator is searched for once, at
    // this moment, so one added to the scene later is not linked here.
    made.raceBar = &hud.GetObject().Add<LevelProgressTrackerView>(
        &strip.Rect(), LevelProgressTrackerView::Settings{.bar = &bar.GetObject()},
        LevelProgressTrackerView::Links{.botsCreator = scene.FindFirst<Bots::BotsCreator>(true)});

    // Switching off the bar hides its children too, the flag and the icon strip. The tracker holds
    // the bar through its Settings.
    bar.GetObject().SetActive(false);
    UiElement& settings =
        Kit::IconButton(hud, "SettingsButton", Art::IconSettings, Kit::ButtonColor::Violet, 116.f)
            .Anchor(Anchor::TopRight)
            .Position(-40.f, -40.f);

    // The countdown in the middle.
    UiElement& countdown =
        hud.Empty("Countdown").Anchor(Anchor::Center).Size(900.f, 320.f).Position(0.f, 120.f);
    // Starts with an empty text, so the middle of the screen stays clear until a count is written.
    UiElement& number =
        Kit::Text(
            countdown, "",
            Kit::TextStyle{.fontSize = 220.f, .outlineWidth = 14.f, .shadowDrop = 10.f, .minFontSize = 120.f},
            "CountdownText")
            .Stretch()
            .TextColor(Kit::Palette::Gold);
    made.countdown = &countdown.GetObject().Add<LevelCountdownUI>(&number.Get<engine::Label>(),
                                                                  LevelCountdownUI::Settings{});

    // coinsText and coinsIcon come from lookups and are tested before use; the other elements
    // built here are references and need no test.
    GameplayView::Parts parts;
    parts.moneyText = coinsText ? coinsText->Get<engine::Label>() : nullptr;
    parts.moneyRect = &coins.Rect();
    parts.moneyIcon = coinsIcon ? coinsIcon->Get<engine::UiImage>() : nullptr;
    parts.animatedText = &animated;
    parts.levelStopwatchView = &timer.GetObject();
    parts.settingsButton = &settings.GetObject();
    // Both controls are found by path, so the names MobileControls, JumpZone and GraffitiButton
    // must match the objects in the scene. They are built outside this function and have to be
    // there already.
    parts.jumpButtonRect = scene.Find("MobileControls/JumpZone");
    parts.graffitiButton = scene.Find("MobileControls/GraffitiButton");
    made.hud =
        &hud.GetObject().Add<GameplayView>(std::move(parts), GameplayView::Links{}, GameplayView::Settings{});
}

}  // namespace

// Order matters twice: the HUD is built before its settings button is looked up, and the end
// screens are built from the last one shown back to the first. Each call builds a new set of
// canvases, so a scene needs a single call.
LevelInterface AddLevelInterface(engine::Scene& scene, engine::SceneContext& context,
                                 const LevelInterfaceLinks& links) {
    LevelInterface made;
    BuildHud(scene, made);
    made.settings = &BuildSettingsPopup(scene, links);
    // The path repeats the names given in BuildHud. If one of them changes, the lookup finds
    // nothing and the button is left without a handler, with no error. The popup pointer is
    // captured by value because made is a local that is gone by the time of a click.
    if (engine::Object* open = scene.Find("HudCanvas/Hud/SettingsButton"))
        if (auto* button = open->Get<engine::Button>())
            button->OnClick.Connect(*made.settings, [popup = made.settings] { popup->Show(); });

    engine::UiBuilder ui(scene);
    UiElement& canvas = ui.Canvas("LevelEndCanvas", {.sortingOrder = LevelEndSortingOrder});
    // Made in drawing order; filled from the top down, so each knows the screen it opens.
    UiElement& podiumRoot = canvas.Empty("RunResultView");
    UiElement& panelRoot = canvas.Empty("WinPanelView");
    // Made last of the three siblings, so it is drawn over the reward panel, which in turn is
    // drawn over the podium.
    UiElement& experienceRoot = canvas.Empty("LevelProgressView");
    // The end of the chain is built first: the reward panel takes a pointer to this screen, and
    // the podium takes one to the panel. This screen gets the scene service and the menu scene
    // instead, as no further screen follows it.
    made.experience = &BuildExperienceScreen(
        experienceRoot, {.sceneService = links.sceneService, .mainMenuScene = links.mainMenuScene});
    made.rewardPanel = &BuildRewardPanel(panelRoot, made.experience, links.ads);
    // The two screens refer to each other, so one link has to be set afterwards: the panel did not
    // exist yet when the experience screen was built.
    made.experience->SetWinPanel(made.rewardPanel);
    made.podium = &BuildPodium(podiumRoot, made.rewardPanel);

    // The pointers are copied into the installer, so it does not depend on the local made and can
    // run after this function returns. FromInstance binds the components built above, so code that
    // asks for an interface gets the very screen that stands in the scene.
    context.AddInstaller(
        [podium = made.podium, panel = made.rewardPanel, experience = made.experience](engine::Container& c) {
            c.Bind<IRunResultView>().FromInstance(*podium);
            c.Bind<IWinPanelView>().FromInstance(*panel);
            c.Bind<ILevelProgressView>().FromInstance(*experience);
        });
    return made;
}

}  // namespace Lumiro::UI
