// Levels played in the game itself by their stored routes, watched frame by frame: the guided level's
// push lesson, and where the cat stands against the on-screen controls.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/game.h"
#include "app/options.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/inject/scene_context.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/text_label.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/character/input/character_mobile_input_provider.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/guide/crate_target.h"
#include "gameplay/level/routes/route_loader.h"
#include "gameplay/level/routes/route_run.h"
#include "gameplay/level/states/level_states_handler.h"
#include "gameplay/rooms/camera/main_camera.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"
#include "menus/tutorial/gameplay_tutorial.h"
#include "menus/tutorial/train_box_in_position.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace Lumiro::LevelManagement;

// Each frame lasts the same simulated time, so the limits below, given in seconds, are really
// counts of frames.
constexpr double Frame = 1.0 / 60.0;

struct PlayedLevelsTest : testing::Test {
    std::unique_ptr<lumiro_test::TempFolder> folder = std::make_unique<lumiro_test::TempFolder>();
    engine::SimulatedClock clock;
    // Declared last, so it is destroyed first, while the clock and data folder it was built on
    // still exist.
    std::unique_ptr<app::Game> game;

    engine::Engine& E() { return game->GetEngine(); }
    // Looked up on each call because loading a level changes the active scene; don't keep the
    // reference, or objects found through it, across Load.
    engine::Scene& Scene() { return E().GetWorld().ActiveScene(); }

    // The clock and the frame advance by the same amount, so time read from the clock agrees with
    // the step the game is given.
    void Step() {
        clock.Advance(Frame);
        E().RunFrame(Frame);
    }
    // An active "Level" scene is not enough: the level and the cat must exist too, because playing
    // a route and watching it use both.
    bool InLevel() {
        engine::World& world = E().GetWorld();
        if (world.ActiveScene().Name() != "Level" || world.IsLoading()) return false;
        auto* handler = world.ActiveScene().FindFirst<LevelStatesHandler>();
        auto* characters = world.ActiveScene().FindFirst<Lumiro::Character::CharacterProvider>();
        return handler && handler->CurrentLevel() && characters && characters->Character();
    }
    bool RunUntilInLevel() {
        // At most 30 simulated seconds, about 1800 frames. The test comes before the step, so if a
        // level is already up this returns at once without running a frame.
        for (double t = 0.0; t < 30.0; t += Frame) {
            if (InLevel()) return true;
            Step();
        }
        return false;
    }
    /// A new player's game on a screen of `width` x `height`, in its first level (the guided one).
    void Start(int width = 1280, int height = 720) {
        // The old game has to go before its data folder is replaced. The new, empty folder is what
        // makes this a first start.
        game.reset();
        folder = std::make_unique<lumiro_test::TempFolder>();
        app::Options options;
        options.dataDir = folder->path.string();
        app::GameConfig config = app::ResolveConfig(options);
        config.audio = engine::AudioOutput::Silent;
        game = std::make_unique<app::Game>(clock, std::move(config));
        E().GetLog().SetEchoLevel(engine::LogKind::Exception);
        // Set before Start(), so the game comes up at this size from its first frame.
        E().SetScreen({.width = width, .height = height});
        game->Start();
        ASSERT_TRUE(RunUntilInLevel()) << "a first start plays the guided level";
    }
    /// Goes to the catalogue's level `index`.
    void Load(int index) {
        auto* context = engine::SceneContext::Find(Scene());
        ASSERT_NE(context, nullptr);
        // The index has to be set before the scene is loaded, and the guide marked complete, since
        // a new player would otherwise be sent to the guided level.
        context->GetContainer().Resolve<GlobalLevelsData>().SetCurrentLevelIndex(index);
        Corvel::PlayerPrefsStorage::SetGuideLevelComplete();
        E().GetWorld().LoadScene("Level");
        // Just after LoadScene the previous level may still be standing, and RunUntilInLevel,
        // which checks before it steps, would accept it. One frame lets the load get under way.
        Step();
        ASSERT_TRUE(RunUntilInLevel()) << "level " << index;
    }
    /// The level being played; InLevel() holds.
    [[nodiscard]] const LevelTemplate& Level() {
        auto* handler = Scene().FindFirst<LevelStatesHandler>();
        LevelInfo* level = handler ? handler->CurrentLevel() : nullptr;
        // Throws because GoogleTest's ASSERT macros can't be used in a function that returns a
        // value.
        if (!level) throw std::logic_error("no level is being played");
        return level->Template();
    }
    /// Plays the current level's first route to the finish, calling `watch` after every frame.
    void PlayRoute(const std::function<void()>& watch) {
        const LevelTemplate& level = Level();
        LevelRoutes routes = RouteLoader::Load(level.levelsFolder / LevelRoutes::FileBeside(level.map));
        ASSERT_FALSE(routes.routes.empty());
        RouteRun::Settings settings;
        settings.record = false;
        settings.settleSeconds = 0.0;
        RouteRun run(E(), routes.routes[0], settings);
        // The game holds a pointer to a player owned by the local `run`. It must be cleared before
        // this method ends, so nothing in the loop may return early.
        game->SetInputOverride(&run.Player());
        for (double t = 0.0; !run.Done() && t < 300.0; t += Frame) {
            // `watch` comes last, so it sees the frame just run with the route already updated for
            // it.
            Step();
            run.Update();
            watch();
        }
        game->SetInputOverride(nullptr);
        EXPECT_EQ(run.Error(), "") << level.levelId;
    }
};

TEST_F(PlayedLevelsTest, ThePushHintGoesOnceTheCrateIsPushedIntoPlace) {
    Start();
    for (int i = 0; i < 10; ++i) Step();
    auto* tutorial = Scene().FindFirst<Lumiro::Tutorial::GameplayTutorial>();
    ASSERT_NE(tutorial, nullptr);
    const auto& hints = tutorial->GetHints();
    auto* target = Scene().FindFirst<CrateTarget>();
    ASSERT_NE(target, nullptr) << "the crate room marks where the crate goes";
    ASSERT_NE(target->CrateOutline(), nullptr) << "and knows the training crate";
    // If the crate started on its mark, the time at which it is "placed" would prove nothing.
    EXPECT_FALSE(
        target->Area()->GetTransformedArea().IsIntersectArea(target->CrateOutline()->GetTransformedArea()))
        << "the crate starts away from its place";

    // Game seconds at which each event was first seen; -1 means not yet. The `< 0.0` tests below
    // keep the first time and ignore later frames.
    double now = 0.0, pushShown = -1.0, placed = -1.0, pushGone = -1.0, dangerShown = -1.0;
    auto shown = [](const engine::Handle<Brindle::TextLabel>& hint) {
        return hint && hint->GetObject().ActiveInHierarchy();
    };
    PlayRoute([&] {
        now += Frame;
        const bool push = shown(hints.guideToPushText);
        if (push && pushShown < 0.0) pushShown = now;
        // The hint is hidden before the crate room as well, so its going counts only after it has
        // been shown.
        if (!push && pushShown >= 0.0 && pushGone < 0.0) pushGone = now;
        // Looked up every frame and allowed to be null, so the watch works whether or not the
        // component is there yet.
        auto* watch = tutorial->GetObject().Get<Lumiro::Tutorial::TrainBoxInPosition>();
        if (watch && watch->IsActivated() && placed < 0.0) placed = now;
        if (shown(hints.guideToDangerObstacleText) && dangerShown < 0.0) dangerShown = now;
    });
    // These come before the comparisons because a leftover -1 could satisfy them: an event that
    // never happened would look earlier than the danger hint.
    ASSERT_GE(pushShown, 0.0) << "entering the crate room shows the push hint";
    ASSERT_GE(placed, 0.0) << "the route pushes the crate onto its place";
    ASSERT_GE(dangerShown, 0.0);
    EXPECT_GT(placed, pushShown);
    EXPECT_LT(placed, dangerShown) << "the crate is in place while the cat is still in the crate room";
    // Equality is allowed, as the hint may go in the very frame the crate lands. A good run might
    // read: shown 12.0, placed 15.0, gone 15.0, danger hint 20.0.
    EXPECT_GE(pushGone, placed);
    EXPECT_LT(pushGone, dangerShown) << "the hint went with the crate in place, not with the next room";
}

/// The screen rectangles (pixels, top left origin) of the on-screen controls shown now.
std::vector<std::pair<std::string, engine::Rect>> ShownControls(engine::Scene& scene) {
    std::vector<std::pair<std::string, engine::Rect>> shown;
    // Arrows and both sticks are all listed, and whatever is inactive now is left out. A path that
    // finds no object is skipped without a failure, so these names must follow the scene's.
    for (const char* name : {"MobileControls/Buttons/LeftButton", "MobileControls/Buttons/RightButton",
                             "MobileControls/JumpZone/JumpButton", "MobileControls/Joystick/Stick",
                             "MobileControls/CrispJoystick/Stick", "MobileControls/GraffitiButton"}) {
        engine::Object* o = scene.GetWorld().FindObject(name);
        if (!o || !o->ActiveInHierarchy()) continue;
        if (auto* rect = o->Get<engine::RectTransform>()) shown.emplace_back(name, rect->ScreenRect());
    }
    return shown;
}

TEST_F(PlayedLevelsTest, TheCatNeverStandsUnderAControl) {
#if defined(__SANITIZE_ADDRESS__)
    // A check of the camera's framing, which the plain build runs: under the sanitizers its
    // thirty-six races take most of ten minutes, while the journeys already race there.
    GTEST_SKIP() << "the framing of every level is checked by the plain build";
#endif
    // Proportions of 16:9, 4:3 and 21:9, because the controls and the view's width fall
    // differently on each.
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2520, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Start(width, height);
        // A failed ASSERT inside Start or Load returns only from that method, so the test has to
        // ask before going on.
        ASSERT_FALSE(HasFatalFailure());
        auto* context = engine::SceneContext::Find(Scene());
        ASSERT_NE(context, nullptr);
        // Taken from the game's own pack, so a level added to the catalogue is checked without a
        // change here.
        const int levels = context->GetContainer().Resolve<GlobalLevelsData>().GetLevelsPack().Count();
        for (int index = 0; index < levels; ++index) {
            Load(index);
            if (HasFatalFailure()) return;
            int under = 0, frames = 0;
            std::string first;
            PlayRoute([&] {
                auto* characters = Scene().FindFirst<Lumiro::Character::CharacterProvider>();
                engine::Camera* camera = E().GetRenderer().MainCamera();
                auto* cat = characters ? characters->Character() : nullptr;
                auto* body = cat ? cat->GetObject().Get<engine::Collider>() : nullptr;
                auto* follow = Lumiro::MainCamera::TryGetInstance(E().GetWorld());
                // A frame without a camera, an enabled body or the following camera can't be
                // judged, so it is skipped and not counted in `frames`.
                if (!camera || !body || !body->Enabled() || !follow) return;
                // A room change zooms out and back (or glides): the view is moving under the cat.
                if (follow->IsZooming() || follow->IsGliding() ||
                    camera->OrthographicSize() != follow->OriginalOrthographicSize())
                    return;
                ++frames;
                engine::Rect world = body->Bounds();
                // World y points up and screen y down, so the two corners swap vertically and are
                // sorted again below. Corners (600, 400) and (640, 340) become a rectangle from
                // (600, 340) to (640, 400).
                engine::Vec2 a = camera->WorldToScreen(world.min), b = camera->WorldToScreen(world.max);
                // A sliver of overlap (the cat is drawn between physics steps) does not count.
                const float slack = 0.12f / camera->WorldPerPixel();
                // The slack is 0.12 world units turned into pixels, so it means the same at every
                // screen size. At 0.01 units per pixel it takes 12 pixels off each side, and the
                // rectangle above shrinks to (612, 352)-(628, 388).
                engine::Rect screen{glm::min(a, b) + slack, glm::max(a, b) - slack};
                for (const auto& [name, control] : ShownControls(Scene()))
                    if (screen.Overlaps(control)) {
                        // The old value is tested, so only a level's first overlap is described
                        // while later ones are just counted. The break below makes a frame count
                        // once even if two controls cover the cat.
                        if (under++ == 0)
                            first = fmt::format("the cat at ({:.1f}, {:.1f}) under {}",
                                                cat->GetObject().Position2().x,
                                                cat->GetObject().Position2().y, name);
                        break;
                    }
            });
            // A moment is allowed where the cat is carried into another room and the view follows.
            EXPECT_LE(under, 10) << Level().levelId << ": " << under << " of " << frames << " frames; first "
                                 << first;
        }
        game.reset();
    }
}

}  // namespace
