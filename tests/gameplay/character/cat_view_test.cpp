/*
 * Checks the cat by names and numbers instead of pixels: which animation is on a track, which
 * picture is on a slot, how a bone is scaled or placed. It starts from the data, matching the
 * skeleton against the states, the catalogue and the art, and then combines skins on a bare
 * skeleton. After that it drives a view through state changes, a whole character through input in
 * a level, and a rival's view. All of these share the one skeleton loaded by CatSkeleton, so its
 * data must be left unchanged by the tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "cat_test_support.h"
#include "character_rig.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/template/skins/combined_cat_skin.h"
#include "foundation/template/skins/skin_database.h"
#include "gameplay/character/view/cat_figure.h"
#include "gameplay/character/view/character_animation_controller.h"
#include "gameplay/character/view/character_view.h"
#include "gameplay/character/view/network_character_view_flipper.h"
#include "gameplay/rivals/replay/bot_view.h"
#include "gameplay/rivals/replay/skeleton_rival_figure.h"

namespace Lumiro::Character::testing {
namespace {

using engine::SkeletonAnimation;

/// The picture a skin shows on a slot under an attachment name ("" when none).
std::string Picture(const engine::SkinRef& skin, std::string_view slot, std::string_view name) {
    // Skins file their attachments by slot index and name, so the slot's name is turned into its
    // index first. The index comes from the shared cat skeleton, and the skin must be built from
    // that skeleton too.
    const int index = CatSkeleton()->FindSlot(slot);
    auto attachment = skin ? skin->GetAttachment(index, name) : nullptr;
    return attachment ? attachment->picture : std::string();
}

/// What a posed skeleton shows on a slot.
std::string Shown(SkeletonAnimation& skeleton, std::string_view slot) {
    // Reads the slot as it stands now, after skin and animation have had their say, where Picture
    // asks the skin alone. A missing slot and a bare one both give "".
    const engine::Slot* s = skeleton.GetSkeleton().FindSlot(slot);
    return s && s->attachment ? s->attachment->picture : std::string();
}

// Track 0 holds the state's animation and track 1 the landing squash played over it. An idle track
// gives "".
std::string Playing(SkeletonAnimation& skeleton, int track = 0) {
    auto entry = skeleton.GetState().GetCurrent(track);
    return entry ? entry->GetAnimation().name : std::string();
}

TEST(CatSkeletonData, HoldsEveryStateTheExtrasTheCatalogueAndItsPictures) {
    const auto& data = *CatSkeleton();
    const CharacterView view;
    std::set<std::string> names;
    // Casting the numbers from 0 up to the count brings in a newly added state without a change
    // here, as long as the states stay numbered without gaps.
    for (int s = 0; s < ViewStateCount; ++s)
        names.insert(view.InfoOf(static_cast<ViewState>(s)).AnimationName);
    const auto rivals = Bots::CatRivalViewSettings();
    // Rivals have animation settings of their own, so their names are gathered too. The set drops
    // those shared with the player's view.
    for (const auto* info :
         {&rivals.idleAnimation, &rivals.runAnimation, &rivals.jumpAnimation, &rivals.deathAnimation,
          &rivals.winAnimation, &rivals.horizontalTransitionAnimation, &rivals.wheelRunningForward,
          &rivals.wheelRunningBackward})
        names.insert(info->AnimationName);
    // These belong to no state's settings, so the loops above do not collect them.
    for (const char* extra : {"land", "idle_break", "idle_break_two"}) names.insert(extra);
    for (const auto& name : names) EXPECT_TRUE(data.HasAnimation(name)) << name;

    // Every part the shops sell, and the dead look, is a skin of the skeleton.
    const auto catalogue = Skins::SkinDatabase::Load(SourceAsset("data/skins.json"));
    // With an empty catalogue the loop below would pass without checking anything.
    EXPECT_FALSE(catalogue.GetAllSkins().empty());
    for (const auto& item : catalogue.GetAllSkins())
        EXPECT_TRUE(data.FindSkin(item->SkinName)) << item->SkinName;
    EXPECT_TRUE(data.FindSkin("Dead_Fox"));

    // Every picture it names is drawn.
    for (const auto& skin : data.skins)
        for (const auto& entry : skin->Entries()) {
            // The picture's name doubles as its path: "cat/fox/head" must exist as
            // assets/art/cat/fox/head.svg.
            const auto svg = SourceAsset("art") / (entry.attachment->picture + ".svg");
            EXPECT_TRUE(std::filesystem::exists(svg)) << skin->Name() << ": " << entry.attachment->picture;
        }
}

TEST(CatSkins, EachPartOfALookShowsItsOwnPictures) {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::Object& cat = engine.GetWorld().ActiveScene().CreateObject("cat");
    auto* skeleton = &AddCatSkeleton(cat, {.skeleton = CatSkeleton()});
    // With no parts named, the look is made of the defaults: the fox, and a hat part that shows no
    // picture.
    Skins::CombinedCatSkin plain(skeleton);
    EXPECT_EQ(Picture(plain.CombinedSkin(), "head", "head"), "cat/fox/head");
    EXPECT_EQ(Picture(plain.CombinedSkin(), "hat", "hat"), "");

    // A part left empty keeps its default. Slot and attachment name say where to look in the
    // combined skin, and picture is what must be found there.
    struct Case {
        std::optional<std::string> skin, hat, face, body;
        const char* slot;
        const char* attachment;
        const char* picture;
    };
    // A part may reach beyond its own slot: the night skin brings its own eyes although no face is
    // chosen. The last row combines three chosen parts and looks for the backpack among them.
    const Case cases[] = {
        {{}, "Hat/Cap", {}, {}, "hat", "hat", "cat/hat/cap"},
        {{}, "Hat/Cap", {}, {}, "head", "head", "cat/fox/head"},  // the other parts keep their defaults
        {"Skins/Skins_Tabby", {}, {}, {}, "tail", "tail", "cat/tabby/tail"},
        {"Skins/Skins_Night", {}, {}, {}, "eyes", "eyes", "cat/face/night_eyes"},
        {{}, {}, "Face/Smile", {}, "mouth", "mouth_open", "cat/face/smile_open"},
        {{}, {}, "Face/Glasses", {}, "glasses", "glasses", "cat/face/glasses"},
        {{}, {}, {}, "Body/Scarf", "scarf", "scarf", "cat/body/scarf"},
        {"Skins/Skins_Snow", "Hat/Crown", {}, "Body/Backpack", "backpack", "backpack", "cat/body/backpack"},
    };
    for (const auto& c : cases) {
        Skins::CombinedCatSkin combined(skeleton, c.skin, c.hat, c.face, c.body);
        EXPECT_EQ(Picture(combined.CombinedSkin(), c.slot, c.attachment), c.picture) << c.slot;
    }
    // The dead look replaces the whole body and the face, and wears nothing.
    auto dead = engine::ConstructSkin(*CatSkeleton(), "death-skin", std::vector<std::string>{"Dead_Fox"});
    // All three eye attachments lead to the same picture, so the dead cat keeps its crossed eyes
    // whichever of them an animation asks for.
    for (const char* eyes : {"eyes", "eyes_closed", "eyes_happy"})
        EXPECT_EQ(Picture(dead, "eyes", eyes), "cat/face/eyes_x");
    EXPECT_EQ(Picture(dead, "tail", "tail"), "cat/dead/tail");
    EXPECT_EQ(Picture(dead, "blush", "blush"), "");
}

struct CatViewTest : CharacterFixture {
    // The default settings give the states their usual animations; a test that needs a different
    // mapping passes its own.
    CharacterView& MakeCat(CharacterView::Settings settings = {}) {
        engine::Object& o = scene.CreateObject("cat");
        return BuildCharacterView(o, {.skeleton = CatSkeleton()}, std::move(settings));
    }
};

TEST_F(CatViewTest, PlaysTheAnimationOfEachStateAndWearsTheDeathSkinWhileDead) {
    CharacterView& view = MakeCat();
    SkeletonAnimation& skeleton = *view.SkeletonAnimation();
    // Before the first SetState nothing plays, yet the default skin is already on.
    EXPECT_FALSE(view.HasCurrentTrack());
    EXPECT_EQ(skeleton.GetSkeleton().GetSkin(), view.DefaultSkin());
    EXPECT_EQ(Shown(skeleton, "head"), "cat/fox/head");

    view.SetState(ViewState::Idle);
    EXPECT_EQ(Playing(skeleton), "idle");
    // The stamp is compared to the microsecond, so no frame may run between SetState and this
    // reading of the clock.
    const auto stamp =
        std::chrono::duration_cast<std::chrono::microseconds>(engine.GetTime().UtcNow().time_since_epoch());
    EXPECT_EQ(view.GetCharacterViewData().timestampData, stamp.count());

    struct Step {
        ViewState state;
        const char* animation;
        const char* head;
    };
    // The steps run on one view, so the order matters: death comes between running and idling to
    // show that the dead skin goes on and comes off again.
    for (Step step :
         {Step{ViewState::Run, "run", "cat/fox/head"}, Step{ViewState::Death, "death", "cat/dead/head"},
          Step{ViewState::Idle, "idle", "cat/fox/head"}, Step{ViewState::Win, "win", "cat/fox/head"},
          Step{ViewState::HorizontalTransition, "glide", "cat/fox/head"},
          Step{ViewState::WheelRunningBackward, "wheel_run_back", "cat/fox/head"}}) {
        view.SetState(step.state);
        Frame();
        EXPECT_EQ(view.CurrentState(), step.state);
        EXPECT_EQ(Playing(skeleton), step.animation);
        EXPECT_EQ(Shown(skeleton, "head"), step.head) << step.animation;
        EXPECT_EQ(view.IsDeathSkin(), step.state == ViewState::Death);
    }
    // The death skin changes the eyes too, so they are checked along with the head to have come
    // back.
    EXPECT_EQ(Shown(skeleton, "eyes"), "cat/face/eyes");
    // The paw the win waves in front of the face goes back behind it.
    Run(0.5);
    const auto& order = skeleton.GetSkeleton().DrawOrder();
    // In the setup order slot i is drawn at place i, so a list that counts up from 0 means no slot
    // is still moved.
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(i));
}

// Pins down what happens when the requested state shares the animation already playing: the track
// and the current state stay, while the view data and the current animation info move on to the
// new state.
TEST_F(CatViewTest, TwoStatesOfOneAnimationNeitherRestartItNorChangeTheState) {
    CharacterView::Settings settings;
    // Win is given idle's animation but a multiplier of 0.5, which tells the two infos apart
    // further down.
    settings.winAnimation = {"idle", false, 0.5f, true};
    CharacterView& view = MakeCat(settings);
    view.SetState(ViewState::Idle);
    const auto track = view.CurrentTrack();
    Frame();
    view.SetState(ViewState::Win);
    EXPECT_EQ(view.CurrentTrack(), track);
    EXPECT_EQ(view.CurrentState(), ViewState::Idle);
    // The view data records the state that was asked for, even though CurrentState still names the
    // one whose animation was set.
    EXPECT_EQ(view.GetCharacterViewData().viewState, ViewState::Win);
    EXPECT_EQ(view.CurrentAnimationInfo().PlaytimeMultiplayer, 0.5f);
    EXPECT_EQ(view.SkeletonAnimation()->GetState().timeScale, 1.f);  // the animation was not set again
}

TEST_F(CatViewTest, LandingFromAJumpSquashesOnTopOfWhatPlaysNext) {
    CharacterView& view = MakeCat();
    SkeletonAnimation& skeleton = *view.SkeletonAnimation();
    view.SetState(ViewState::Idle);
    view.SetState(ViewState::Run);
    EXPECT_EQ(Playing(skeleton, 1), "");  // no landing without a jump
    view.SetState(ViewState::Jump);
    Run(0.3);
    // Leaving the jump is what starts the squash. It goes on track 1, so the run starts on track 0
    // as usual and the two play together.
    view.SetState(ViewState::Run);
    EXPECT_EQ(Playing(skeleton, 1), "land");
    Frame();
    const engine::Bone* squash = skeleton.GetSkeleton().FindBone("squash");
    // One frame in, the bone is already wider than 1.05 and lower than 0.95 of its normal size.
    EXPECT_GT(squash->scale.x, 1.05f);
    EXPECT_LT(squash->scale.y, 0.95f);
    view.SetState(ViewState::Jump);  // a jump at once drops the squash
    EXPECT_EQ(Playing(skeleton, 1), "");
    view.SetState(ViewState::Idle);
    // Leaves time for whatever is on track 1 to finish; the bone must then be back at its full
    // height and not stay flattened.
    Run(0.6);
    EXPECT_NEAR(skeleton.GetSkeleton().FindBone("squash")->scale.y, 1.f, 1e-4f);
}

TEST_F(CatViewTest, AStateWithoutItsAnimationIsRefusedByName) {
    std::vector<std::string> errors;
    // The failure arrives through the engine's log and not as a C++ exception in the test, so the
    // listener has to be in place before the cat is built. The text is copied, since a string_view
    // does not own it.
    engine.GetLog().AddListener([&](engine::LogKind kind, std::string_view message) {
        if (kind == engine::LogKind::Exception) errors.emplace_back(message);
    });
    CharacterView::Settings settings;
    settings.runAnimation.AnimationName = "sprint";
    // Building the view is enough to bring up the error; the run state is not entered here.
    MakeCat(settings);
    // An assert, because the next line reads errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("There is no animation with name: sprint in object: cat"), std::string::npos)
        << errors[0];
}

// Puts the cat in a level with a floor and a user's equipped items, so that looks and states come
// from the character's own code and not from calls on the view.
struct CatInLevelTest : CharacterRig {
    Corvel::Repository::UserRepository repository{{}};
    void SetUp() override {
        // The rig is set up first, since the binding and the floor below need its level.
        CharacterRig::SetUp();
        fps = 50.0;
        repository.SetData(std::make_shared<Corvel::Repository::User>(), [] {});
        level->Bind<Corvel::Repository::UserRepository>().FromInstance(repository);
        // Has the character build its view on the cat skeleton. This must be set before Spawn,
        // which creates the character.
        settings.buildView = [](engine::Object& root) -> ICharacterView* {
            return &BuildCharacterView(root, {.skeleton = CatSkeleton()});
        };
        // Centred at -0.5 and 1 high, the floor has its top at y = 0, where the cat is spawned. It
        // reaches 30 units to either side, ample room for the runs below.
        Box("floor", {0.f, -0.5f}, {60.f, 1.f});
    }
};

TEST_F(CatInLevelTest, TheCatWearsTheEquippedLookFollowsItsStateAndFacesWhereItRuns) {
    // The look is equipped before the cat is spawned, and the view is then expected to wear it
    // without being told.
    repository.PlayerEquippedItems().SetSkin("Skins/Skins_Tabby");
    repository.PlayerEquippedItems().SetHat("Hat/Beanie");
    CharacterObject& cat = Spawn({0.f, 0.f});
    // The character hands out its view by interface; the cast reaches the skeleton and also proves
    // that the builder above was used.
    auto* view = dynamic_cast<CharacterView*>(cat.CharacterView());
    ASSERT_NE(view, nullptr);
    SkeletonAnimation& skeleton = *view->SkeletonAnimation();
    Run(0.3);
    EXPECT_EQ(Shown(skeleton, "head"), "cat/tabby/head");
    EXPECT_EQ(Shown(skeleton, "hat"), "cat/hat/beanie");
    EXPECT_EQ(Playing(skeleton), "idle");

    // The head is ahead of the body in the cat's own space: right of the root when facing right.
    engine::Object& drawn = skeleton.GetObject();
    // Takes the head bone from skeleton space through the drawn object's transform, so a flip of
    // that object shows up in the result. Subtracting the character's own x leaves the offset
    // alone however far it has run: positive when facing right, negative when facing left.
    auto headX = [&] {
        return drawn.TransformPoint(skeleton.GetSkeleton().FindBone("head")->world).x -
               cat.GetObject().Position2().x;
    };
    input.force = 1.f;
    Run(0.3);
    EXPECT_EQ(Playing(skeleton), "run");
    EXPECT_GT(headX(), 0.05f);
    input.force = -1.f;
    Run(0.3);
    EXPECT_LT(headX(), -0.05f);
    // Jumps while still running left, and 0.15 seconds later the cat must still be in the air.
    input.Set(-1.f, true);
    Run(0.15);
    EXPECT_EQ(Playing(skeleton), "jump");
    // Letting go of both gives it a second to land and come to a stop.
    input.Set(0.f, false);
    Run(1.0);
    EXPECT_EQ(Playing(skeleton), "idle");
    EXPECT_LT(headX(), -0.05f);  // still facing left once stopped
}

// Builds a rival in the order figure, view, look, InitializeView, and then expects the same
// skeleton behaviour as from the player's cat, but drawn partly transparent.
TEST(SkeletonRivalFigure, ShowsARivalInItsOwnLookSeeThrough) {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::Object& rival = engine.GetWorld().ActiveScene().CreateObject("rival");
    Bots::AddSkeletonRivalFigure(rival, {.skeleton = CatSkeleton()});
    auto& view = rival.Add<Bots::BotView>(Bots::CatRivalViewSettings());
    view.SetGeneratedSkin({"Skins/Skins_Snow", "Hat/Crown", "Face/Face_Empty", "Body/Empty"});
    view.InitializeView();
    auto& skeleton = *rival.GetInChildren<SkeletonAnimation>();
    EXPECT_EQ(Shown(skeleton, "head"), "cat/snow/head");
    EXPECT_EQ(Shown(skeleton, "hat"), "cat/hat/crown");
    EXPECT_LT(skeleton.GetSkeleton().color.a, 0.7f);
    // No frame runs between the two states, so the squash comes from the change of state itself
    // and not from time spent in the air.
    view.SetState(ViewState::Jump);
    view.SetState(ViewState::Run);
    EXPECT_EQ(Playing(skeleton), "run");
    EXPECT_EQ(Playing(skeleton, 1), "land");
    // The dead look takes the place of the rival's own: the snow head gives way to the same dead
    // head the player's cat shows.
    view.SetState(ViewState::Death);
    EXPECT_EQ(Shown(skeleton, "head"), "cat/dead/head");
}

}  // namespace
}  // namespace Lumiro::Character::testing
