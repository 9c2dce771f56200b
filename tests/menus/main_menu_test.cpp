// The menu's controller, the main screen's figures and the popups.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "foundation/template/flags/app_runtime_data.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/level/data/levels_pack.h"
#include "gameplay/rivals/profiles/bots_user_data_manager.h"
#include "gameplay/rivals/profiles/nickname_generator.h"
#include "gameplay/rivals/profiles/spine_skin_generator.h"
#include "menus/level_select/levels_scroller_view.h"
#include "menus/main_menu/main_menu_mv_controller.h"
#include "menus/main_menu/main_menu_view.h"
#include "menus/players_search/players_search_view.h"
#include "menus/players_search/search_player_card.h"
#include "menus/popups/choose_nickname_popup.h"
#include "menus/popups/gameplay_settings_popup.h"
#include "menus/popups/menu_settings_popup.h"
#include "menus/popups/rate_star.h"
#include "menus/popups/rate_us_popup.h"
#include "menus/transitions/scene_transition.h"
#include "menus/widgets/tooltip_hint.h"
#include "menus_fixture.h"

namespace menus_test {
namespace {

using Lumiro::MainMenuView;
using Lumiro::LevelManagement::MainMenuMVController;

TEST(MainMenuViewFiguresTest, ExperienceAndStarsShowAsWholeOrGeneralNumbers) {
    // The text drops the fraction, so 100.9 shows as 100, while the percentage keeps it: 100.9 /
    // 338 is about 29.85, where 100 / 338 would be 29.59 and fall outside the 0.01 tolerance.
    auto xp = MainMenuView::ExperienceProgress(3, 100.9f);
    EXPECT_EQ(xp.text, "100/338");
    EXPECT_NEAR(xp.percent, 100.9f / 338.f * 100.f, 0.01f);
    EXPECT_EQ(MainMenuView::ExperienceProgress(19, 5000.f).text, "MAX") << "no level after the last";
    struct Case {
        float stars;
        int next;
        const char* text;
        float percent;
    };
    // A fraction is kept (12.5), a whole number shows without a decimal point (12, not 12.0), and
    // a target of 0 must give 0 percent instead of the infinity that 3 / 0 would yield in floats.
    for (Case c :
         {Case{12.5f, 100, "12.5/100", 12.5f}, Case{12.f, 100, "12/100", 12.f}, Case{3.f, 0, "3/0", 0.f}}) {
        auto p = MainMenuView::StarsProgress(c.stars, c.next);
        EXPECT_EQ(p.text, c.text);
        EXPECT_FLOAT_EQ(p.percent, c.percent);
    }
}

// Three levels with the ids level-0 to level-2, so index 0 is valid and index 7 is out of range in
// the level test below. The pack's second argument is an entry of its own, around a template whose
// id is not set, and is not one of the three.
std::shared_ptr<Lumiro::LevelManagement::LevelsPack> SmallPack() {
    std::vector<Lumiro::LevelManagement::LevelViewData> list;
    for (int i = 0; i < 3; ++i) {
        auto level = std::make_shared<Lumiro::LevelManagement::LevelTemplate>();
        level->levelId = "level-" + std::to_string(i);
        list.emplace_back(level);
    }
    return std::make_shared<Lumiro::LevelManagement::LevelsPack>(
        std::move(list),
        Lumiro::LevelManagement::LevelViewData(std::make_shared<Lumiro::LevelManagement::LevelTemplate>()));
}

/// The controller with a real carousel and players search (fast joins), without art.
struct ControllerTest : MenusFixture {
    // Owned by the fixture, because the carousel and the controller get raw pointers to it.
    // TearDown resets the engine before the fixture's members are destroyed, so this data outlives
    // the scene components that use it.
    std::unique_ptr<Lumiro::LevelManagement::GlobalLevelsData> levels;
    // The three component pointers below belong to scene objects; they are set in SetUp and are
    // valid until TearDown resets the engine.
    Lumiro::PlayersSearchView* search = nullptr;
    Lumiro::UI::LevelsScrollerView* carousel = nullptr;
    MainMenuMVController* controller = nullptr;
    // Goes up by one each time the "Fade" template is built, which is how the tests see that a
    // transition has started.
    int transitions = 0;

    // The base set-up comes first, since the engine, the canvas and the repository are made there.
    // The controller is built last, because its links point at the carousel, the search and the
    // generators.
    void SetUp() override {
        MenusFixture::SetUp();
        levels = std::make_unique<Lumiro::LevelManagement::GlobalLevelsData>(SmallPack(), repository);
        // Registered under the same name that the controller's links carry in transitionTemplate;
        // the two strings must stay equal, or the controller would not reach this counter.
        World().RegisterTemplate("Fade", [this](engine::Object& root) {
            ++transitions;
            root.Add<engine::RectTransform>();
            auto& group = root.Add<engine::CanvasGroup>();
            root.Add<Lumiro::SceneTransition>(Lumiro::SceneTransition::Settings{.fadeDuration = 0.2f})
                .SetCanvasGroup(&group);
        });
        engine::Object& searchScreen = Element("PlayersSearch", {1500.f, 900.f});
        engine::Object& row = Element("Row", {1400.f, 300.f}, &searchScreen);
        // The negative interval makes the rivals join fast enough for a whole search, with the
        // finish that follows it, to end inside the Run(3.0) of the tests below.
        search = &searchScreen.Add<Lumiro::PlayersSearchView>(
            Lumiro::PlayersSearchView::Settings{.botsConnectionInterval = {-1.f, -0.9f}});
        // Both groups are the same row, because these tests count rivals and transitions and never
        // look at who stands where. The cards have no parts for the same reason.
        search->SetParts({.topPlayersGroup = row.Get<engine::RectTransform>(),
                          .bottomPlayersGroup = row.Get<engine::RectTransform>(),
                          .buildCard = [this](engine::Object& r) -> Lumiro::SearchPlayerCard& {
                              return Element("Card", {}, &r).Add<Lumiro::SearchPlayerCard>();
                          }});
        engine::Object& scroller = Element("LevelsScroller", {1920.f, 1080.f});
        carousel = &scroller.Add<Lumiro::UI::LevelsScrollerView>();
        // The carousel and the controller share one levels object, so a level picked through the
        // controller can be read back from `levels`.
        carousel->SetServices(levels.get(), repository.get());
        // A default-built nickname database and a null skin source are enough here: the tests look
        // at the number and the names of the rivals, not at their looks.
        engine::Object& generators = Scene().CreateObject("Generators");
        auto& nicknames = generators.Add<Lumiro::Data::NicknameGenerator>(
            std::make_shared<const Lumiro::Data::NicknameDatabase>());
        auto& skins = generators.Add<Lumiro::SpineSkinGenerator>(nullptr);
        engine::Object& context = Scene().CreateObject("Context");
        controller =
            &context.Add<MainMenuMVController>(MainMenuMVController::Links{.levelsScrollerView = carousel,
                                                                           .playersSearchView = search,
                                                                           .nicknameGenerator = &nicknames,
                                                                           .skinGenerator = &skins,
                                                                           .transitionTemplate = "Fade"});
        // Only the services are set; the controller's own SetUp is left to each test, and the
        // second test searches without calling it.
        controller->SetServices(levels.get(), repository.get(), nullptr, nullptr);
    }
    // The live list of this world's manager, not a copy, so a test can compare the address of an
    // element before and after a call.
    std::vector<Lumiro::BotUserData>& Bots() { return Lumiro::BotsUserDataManager::Instance(World()).Bots; }
};

TEST_F(ControllerTest, ASecondSetUpAndRepeatedFinishesStartOneTransition) {
    controller->SetUp();
    // If the second call connected to the search's finish again, the single finish below would
    // start two transitions.
    controller->SetUp();
    EXPECT_FALSE(search->GetObject().ActiveSelf()) << "the set-up ends with the screens hidden";
    controller->StartSearch();
    EXPECT_TRUE(search->GetObject().ActiveSelf());
    // Three seconds cover the fast joins and the pause between the last card and the finish.
    Run(3.0);
    EXPECT_TRUE(search->SearchFinished());
    EXPECT_EQ(transitions, 1);
    // Raised by hand as a repeated finish: the controller is already starting the level, so the
    // count must stay at one even after another half second.
    search->OnSearchFinished.Raise();
    Run(0.5);
    EXPECT_EQ(transitions, 1);
    EXPECT_TRUE(controller->LevelStarting());
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list. The same pattern is used throughout these tests.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(ControllerTest, ASearchWhileOneRunsIsIgnoredAndEachNewSearchMakesFiveNewRivals) {
    controller->StartSearch();
    ASSERT_EQ(Bots().size(), 5u);
    std::string first = Bots()[0].Nickname + Bots()[1].Nickname + Bots()[2].Nickname;
    // Both the address and the names are kept for comparison: a refilled vector can reuse its
    // memory, so an unchanged address alone would not prove that the rivals are the same.
    auto* before = &Bots()[0];
    controller->StartSearch();  // a second tap while searching
    // Both ways of starting must respect the running search, not just the one that started it.
    controller->StartSearchWithInstantShow();
    EXPECT_EQ(&Bots()[0], before);
    EXPECT_EQ(Bots()[0].Nickname + Bots()[1].Nickname + Bots()[2].Nickname, first);

    // Hiding the view cancels the search; after that the controller accepts a new one.
    search->Hide();
    Run(1.0);
    controller->StartSearchWithInstantShow();
    EXPECT_TRUE(search->GetObject().ActiveSelf()) << "shown at once";
    // Five again, not ten: a new search replaces the list of rivals and does not add to it.
    ASSERT_EQ(Bots().size(), 5u);
    Run(3.0);
    // One transition in all: the cancelled search gave none, the second search gave this one.
    EXPECT_EQ(transitions, 1);
}

TEST_F(ControllerTest, TheLevelChangesWithTheCarousel) {
    controller->SetUp();
    // The event is raised directly instead of scrolling, so the test covers the link that the
    // controller's SetUp makes and not the carousel's movement.
    carousel->LevelChanged.Raise(0);
    EXPECT_EQ(levels->CurrentLevelIndex(), 0);
    // The pack holds indexes 0 to 2. An index past the end is reported with an exception and is
    // not clamped to the last level.
    EXPECT_THROW(controller->OnLevelChanged(7), std::out_of_range);
}

/// The settings popup's switches and nickname, on plain toggles and a field.
struct PopupsTest : MenusFixture {
    // The toggles and the field stay null until a test calls Settings(); only the tooltip is ready
    // after SetUp.
    engine::Toggle* sound = nullptr;
    engine::Toggle* music = nullptr;
    engine::Toggle* vibration = nullptr;
    engine::Toggle* fps = nullptr;
    engine::TextField* field = nullptr;
    Lumiro::UI::TooltipHint* hint = nullptr;
    engine::Label* hintText = nullptr;
    // Each rate the settings popup asks for, in order, recorded in place of changing a real frame
    // rate.
    std::vector<int> frameRates;

    engine::Toggle* Toggle(const char* name, engine::Object& parent) {
        return &Element(name, {100.f, 100.f}, &parent).Add<engine::Toggle>();
    }
    void SetUp() override {
        MenusFixture::SetUp();
        engine::Object& tooltip = Element("Tooltip", {600.f, 100.f});
        hintText = &Element("Text", {600.f, 100.f}, &tooltip).Add<engine::Label>("", 30.f);
        hint = &tooltip.Add<Lumiro::UI::TooltipHint>();
        hint->SetParts(hintText, nullptr);
    }
    // Builds a popup with its parts but does not initialize it, so a test can prepare the saved
    // preferences first. Each call makes a new popup and points the toggle members at the new
    // switches.
    Lumiro::MenuSettingsPopup& Settings() {
        engine::Object& popup = Element("SettingsPopup", {1000.f, 800.f});
        sound = Toggle("Sound", popup);
        music = Toggle("Music", popup);
        vibration = Toggle("Vibration", popup);
        fps = Toggle("Fps", popup);
        field = &Element("Field", {600.f, 100.f}, &popup).Add<engine::TextField>();
        // The refresh rate is fixed at 60, which keeps the expected rates independent of the
        // display the tests run on: 60 with high FPS on, 30 with it off.
        auto& p = popup.Add<Lumiro::MenuSettingsPopup>(Lumiro::MenuSettingsPopup::Settings{
            .refreshRate = [] { return 60; },
            .setTargetFrameRate = [this](int rate) { frameRates.push_back(rate); }});
        p.SetServices(repository.get(), nullptr);
        p.SetParts({.nicknameField = field,
                    .tooltipHint = hint,
                    .soundToggle = sound,
                    .musicToggle = music,
                    .vibrationToggle = vibration,
                    .highFPSToggle = fps});
        return p;
    }
    engine::Preferences& Prefs() { return engine->GetPreferences(); }
};

TEST_F(PopupsTest, ANewPlayerFindsSoundAndMusicOnAndVibrationOff) {
    auto& popup = Settings();
    popup.Initialize();
    // The data folder is new, so nothing is saved yet and these are the defaults. The check on
    // SoundOn shows that the default is also readable from the preferences afterwards.
    EXPECT_TRUE(sound->IsOn());
    EXPECT_TRUE(music->IsOn());
    EXPECT_FALSE(vibration->IsOn());
    EXPECT_EQ(Prefs().GetInt(Lumiro::MenuPrefs::SoundOn), 1);

    // The sound switch silences the effects (not the music) over 0.2 s, and brings them back.
    engine::AudioMixer& mixer = engine->GetAudio().Mixer();
    const engine::MixerGroupId sounds = mixer.Find("Sounds"), musicGroup = mixer.Find("Music");
    sound->SetIsOn(false);
    // Longer than the 0.2 s fade. The gain is compared exactly, so the fade has to land on 0 and
    // later on 1, not merely come close.
    Run(0.3);
    EXPECT_EQ(Prefs().GetInt(Lumiro::MenuPrefs::SoundOn), 0);
    EXPECT_EQ(mixer.Gain(sounds), 0.f);
    EXPECT_EQ(mixer.Gain(musicGroup), 1.f);
    sound->SetIsOn(true);
    Run(0.3);
    EXPECT_EQ(mixer.Gain(sounds), 1.f);

    music->SetIsOn(false);
    // Switching off and on leaves 30 and then 60 at the end of the list. Only these last two are
    // checked, so rates set earlier, for instance by Initialize, do not matter.
    fps->SetIsOn(false);
    fps->SetIsOn(true);
    EXPECT_EQ(Prefs().GetInt(Lumiro::MenuPrefs::MusicOn), 0);
    EXPECT_EQ(Prefs().GetInt(Lumiro::MenuPrefs::HighFPSOn), 1);
    EXPECT_EQ(frameRates.back(), 60);
    EXPECT_EQ(frameRates[frameRates.size() - 2], 30);
    popup.Initialize();  // a second set-up binds nothing twice
    // Counted after the second Initialize, which may set a rate itself. One switch must then add
    // exactly one entry; a handler bound twice would add two.
    int before = static_cast<int>(frameRates.size());
    fps->SetIsOn(false);
    EXPECT_EQ(static_cast<int>(frameRates.size()), before + 1);
}

TEST_F(PopupsTest, MusicTurnedOffInTheRaceIsOffInTheMenuAndVibrationStartsOff) {
    engine::Object& object = Element("GameplaySettings");
    auto& levelMusic = Element("Music", {}, &object).Add<engine::Toggle>();
    auto& levelVibration = Element("Vibration", {}, &object).Add<engine::Toggle>();
    // The object is inactive while the popup is added and given its toggles, so that it becomes
    // active only with both in place.
    object.SetActive(false);
    auto& level = object.Add<Lumiro::GameplaySettingsPopup>();
    level.SetParts({.musicToggle = &levelMusic, .vibrationToggle = &levelVibration});
    object.SetActive(true);
    EXPECT_TRUE(levelMusic.IsOn());
    EXPECT_FALSE(levelVibration.IsOn());
    // Stored under the key that the menu's popup reads in its Initialize; this shared preference
    // is all that links the two screens.
    levelMusic.SetIsOn(false);
    EXPECT_EQ(Prefs().GetInt(Lumiro::MenuPrefs::MusicOn), 0);

    auto& menu = Settings();
    menu.Initialize();
    EXPECT_FALSE(music->IsOn());
    EXPECT_FALSE(vibration->IsOn());
}

TEST_F(PopupsTest, ANicknameOfSpacesIsTakenAnEmptyOneRefused) {
    auto& popup = Settings();
    popup.Initialize();
    int changes = 0;
    repository->Profile().OnNameChange.Connect([&] { ++changes; });
    field->SetText("");
    // An empty name is refused before anything changes: no name signal and no saved flag. HasKey
    // checks that the flag is absent, not just zero.
    popup.ChangeNickname();
    EXPECT_EQ(hintText->Text(), Lumiro::MenuSettingsPopup::EmptyNicknameMessage);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(Prefs().HasKey(Lumiro::MenuPrefs::PlayerChooseNickname));
    // Only the empty string is refused. Three spaces are stored as they are, without trimming.
    field->SetText("   ");
    popup.ChangeNickname();
    EXPECT_EQ(repository->Profile().Name(), "   ");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(hintText->Text(), Lumiro::MenuSettingsPopup::NicknameChangedMessage);
    EXPECT_EQ(Prefs().GetInt(Lumiro::MenuPrefs::PlayerChooseNickname), 1);
}

TEST_F(PopupsTest, TheNicknamePopupWaitsForTheTutorialAndTheRatingPrompt) {
    // No rating prompt has been shown (no publisher kit here): the popup stays away.
    Corvel::PlayerPrefsStorage::SetGuideComplete();
    engine::Object& object = Element("NicknamePopup");
    auto& popup = object.Add<Lumiro::ChooseNicknamePopup>();
    // The tutorial is already marked complete, so staying hidden cannot be put down to that
    // condition.
    popup.Initialize();
    EXPECT_FALSE(popup.IsShown());
}

// Takes the place of the store's rating prompt and counts how often it is asked for.
class CountingProvider final : public Korrin::Features::RatePopup::IRatePopupProvider {
public:
    int shown = 0;
    void ShowRatePopup() override { ++shown; }
};

struct RateUsTest : MenusFixture {
    Lumiro::RateUsPopup* popup = nullptr;
    // `stars` and `looks` run in parallel: index i is the star worth i + 1, and looks[i] is its
    // lit image.
    std::vector<Lumiro::RateStar*> stars;
    std::vector<engine::Object*> looks;
    std::shared_ptr<CountingProvider> provider = std::make_shared<CountingProvider>();

    void SetUp() override {
        MenusFixture::SetUp();
        engine::Object& root = Element("RateUsPopup", {1000.f, 800.f});
        auto& group = root.Add<engine::CanvasGroup>();
        for (int i = 0; i < 5; ++i) {
            engine::Object& star = Element("Star" + std::to_string(i + 1), {}, &root);
            auto& button = star.Add<engine::Button>();
            engine::Object& lit = Element("Lit", {}, &star);
            auto& s = star.Add<Lumiro::RateStar>();
            s.SetParts(&lit, &button);
            stars.push_back(&s);
            looks.push_back(&lit);
        }
        // Inactive until the popup has its frame and its stars. The 0.8 s after Initialize is the
        // same wait the test gives after Show, so the opening is over before the first tap.
        root.SetActive(false);
        popup = &root.Add<Lumiro::RateUsPopup>();
        popup->SetFrame({.canvasGroup = &group});
        popup->SetParts({.rateStars = stars});
        popup->Initialize(provider);
        Run(0.8);
    }
};

TEST_F(RateUsTest, OnlyFiveStarsGoToTheStoreAndAnyRatingCloses) {
    popup->Rate();
    Run(0.6);
    EXPECT_EQ(provider->shown, 0) << "no star chosen";
    EXPECT_FALSE(popup->GetObject().ActiveSelf());

    popup->Show();
    Run(0.8);
    // Index 3 is the fourth star, so the rating is 4 and the stars up to it are selected with it.
    stars[3]->Click();
    EXPECT_EQ(popup->RateValue(), 4);
    EXPECT_TRUE(stars[0]->IsSelected() && stars[3]->IsSelected());
    EXPECT_FALSE(stars[4]->IsSelected());
    // Four stars close the popup like any other rating, but the provider is not asked.
    popup->Rate();
    Run(0.6);
    EXPECT_EQ(provider->shown, 0);

    popup->Show();
    Run(0.8);
    stars[4]->Click();
    // Lets the fifth star finish growing. The tap on the fourth then deselects it at once, while
    // its lit image stays active until the shrinking ends.
    Run(0.3);
    stars[3]->Click();  // back from five to four: the fifth shrinks away
    EXPECT_FALSE(stars[4]->IsSelected());
    EXPECT_TRUE(looks[4]->ActiveSelf()) << "shrinking";
    Run(0.3);
    EXPECT_FALSE(looks[4]->ActiveSelf());
    stars[4]->Click();
    popup->Rate();
    // Checked before any frame runs: Rate asks the provider immediately and does not wait for the
    // popup to close.
    EXPECT_EQ(provider->shown, 1);
    Run(0.6);
    EXPECT_FALSE(popup->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace menus_test
