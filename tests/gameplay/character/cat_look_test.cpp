// The cat drawn on real pixels at 1280 x 720: every view state, the podium's idle breaks, the looks and a
// rival, saved as screenshots (LUMIRO_SCREENSHOT_DIR) to be looked at, with a few pixels checked.
#include <gtest/gtest.h>

#include <vector>

#include "cat_test_support.h"
#include "engine/render/gpu_test_scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "gameplay/character/view/cat_figure.h"
#include "gameplay/character/view/character_view.h"
#include "gameplay/rivals/replay/bot_view.h"
#include "gameplay/rivals/replay/skeleton_rival_figure.h"

namespace Lumiro::Character::testing {
namespace {

using engine::Vec2;
using engine::gputest::GpuTestScene;

// The body check in the first test leans on this colour: its red, 0xbf, is below the 0xe0 the cat
// must exceed and its blue, 0xf2, is above the 0x60 the cat must stay under, so bare background
// fails both.
constexpr engine::Color Sky = engine::Color::Hex(0xbfe3f2ffu);

struct CatLook : ::testing::Test {
    GpuTestScene gpu{1280, 720};
    CatFigureSettings figure;
    // World units the picture is high. At 4.5 a unit is 720 / 4.5 = 160 pixels; a test that wants
    // another scale sets it before calling Shoot, which is where the camera reads it.
    float unitsTall = 4.5f;

    void SetUp() override {
        // GTEST_SKIP returns from SetUp here, so without a working GPU scene the skeleton is not
        // loaded and the test body does not run.
        if (!gpu.Ok()) GTEST_SKIP() << gpu.Why();
        figure.skeleton = CatSkeleton();
    }

    /// A floor under (x, y): a dark band with a lit top edge, as the level draws what can be stood on.
    void Floor(Vec2 at, float width) {
        // Objects are placed by their centre, so the strip is lowered by half its height to make
        // `top` its upper edge. With top 0 and height 0.25 it spans from at.y - 0.25 up to at.y,
        // and a cat placed at at.y stands on it.
        auto strip = [&](float top, float height, std::uint32_t rgba) {
            engine::Object& o = gpu.GetScene().CreateObject("floor");
            o.SetPosition(Vec2(at.x, at.y + top - height * 0.5f));
            o.SetLocalScale(Vec2(width, height));
            o.Add<engine::SpriteRenderer>(gpu.GetRenderer().Art().White()).SetColor(engine::Color::Hex(rgba));
        };
        strip(0.f, 0.25f, 0x3d4f7affu);
        strip(0.f, 0.04f, 0xffd46bffu);
    }

    /// A cat at `at` in a look, showing `state` `seconds` into its animation (or `clip` instead).
    CharacterView& Cat(Vec2 at, ViewState state, float seconds, const CatSkinParts& look = {},
                       const char* clip = nullptr) {
        engine::Object& o = gpu.GetScene().CreateObject("cat");
        o.SetPosition(at);
        CharacterView& view = BuildCharacterView(o, figure);
        view.SetPlayerSkin(look);
        // Other states are entered from idle, as in play, so a short `seconds` shows them still
        // blending in. Idle itself is set once, below.
        if (state != ViewState::Idle) view.SetState(ViewState::Idle);
        view.SetState(state);
        // The clip takes over from the state's own animation, so it has to be set after SetState
        // and before the time is advanced.
        if (clip) view.SkeletonAnimation()->SetAnimation(clip, false);
        view.SkeletonAnimation()->Advance(seconds);
        return view;
    }

    // Adds the camera, centred on the origin, draws one frame and saves it. Call it last, once the
    // cats are placed; the frame gets 0.0 because they have already been advanced to their own
    // times.
    engine::Image Shoot(const std::string& name) {
        gpu.AddCamera(unitsTall, {0.f, 0.f}, Sky);
        engine::Image image = gpu.Frame(0.0);
        GpuTestScene::Save(image, name);
        return image;
    }
};

TEST_F(CatLook, EveryStateReadsAsItsOwnPose) {
    struct Shot {
        ViewState state;
        float seconds;
        const char* clip;
    };
    // Laid out five to a row in this order. The idle shot must stay first, because the pixel check
    // below reads the top left cat.
    const std::vector<Shot> shots{
        {ViewState::Idle, 0.6f, nullptr},
        {ViewState::Run, 0.1f, nullptr},
        {ViewState::Jump, 0.04f, nullptr},
        {ViewState::Jump, 0.5f, nullptr},
        {ViewState::Win, 0.33f, nullptr},
        {ViewState::Death, 0.35f, nullptr},
        {ViewState::Death, 1.2f, nullptr},
        {ViewState::HorizontalTransition, 0.2f, nullptr},
        {ViewState::WheelRunningForward, 0.07f, nullptr},
        {ViewState::WheelRunningBackward, 0.07f, nullptr},
        {ViewState::Idle, 0.8f, "idle_break"},
        {ViewState::Idle, 0.9f, "idle_break_two"},
        {ViewState::Idle, 1.5f, "idle_break"},
        {ViewState::Idle, 1.85f, "idle_break_two"},
        {ViewState::Idle, 0.95f, nullptr},
    };
    // The remainder picks the column and the quotient the row: shot 7 is column 2, row 1, so x =
    // -3.2 + 3.2 = 0 and y = 1.45 - 1.5 = -0.05, with its feet 0.6 lower at -0.65. The first shot
    // of a row also lays that row's floor, 8 units wide, which is the full 1280 pixels.
    for (size_t i = 0; i < shots.size(); ++i) {
        const float x = -3.2f + 1.6f * static_cast<float>(i % 5);
        const float y = 1.45f - 1.5f * static_cast<float>(i / 5);
        if (i % 5 == 0) Floor({0.f, y - 0.6f}, 8.f);
        Cat({x, y - 0.6f}, shots[i].state, shots[i].seconds, {}, shots[i].clip);
    }
    engine::Image image = Shoot("cat_states");
    // The idle cat (top left) is drawn where its body is: fox orange, brighter than the sky.
    const int cx = 640 + static_cast<int>(-3.2f * 160.f), cy = 360 - static_cast<int>((0.85f + 0.3f) * 160.f);
    // The sample lies 0.3 units above the first cat's feet, which stand at 1.45 - 0.6 = 0.85. That
    // is about pixel (128, 176), and it moves if the layout above or unitsTall changes.
    const std::uint32_t body = image.At(cx, cy);
    // Pixels are packed with red in the top byte, so a shift by 24 reads red and a shift by 8
    // reads blue.
    EXPECT_GT((body >> 24) & 0xff, 0xe0u) << engine::gputest::Hex(body);
    EXPECT_LT((body >> 8) & 0xff, 0x60u) << engine::gputest::Hex(body);
}

// Draws four rows of eight frames: running, jumping and landing, winning, idling. At 6 units tall
// the picture is about 10.7 units wide, so the 11 unit floors reach past both sides.
TEST_F(CatLook, MotionFilmstripsFollowThroughAndSquash) {
    unitsTall = 6.f;
    struct Frame {
        ViewState state;
        float seconds;
        ViewState then = ViewState::Idle;
        float after = -1.f;  ///< Seconds into `then`, once `state` played `seconds`; none when negative.
    };
    std::vector<std::vector<Frame>> rows(4);
    for (int k = 0; k < 8; ++k) {
        // Whole loops first, so the blend in from idle is over.
        rows[0].push_back({ViewState::Run, 0.84f + 0.42f * static_cast<float>(k) / 8.f});
        rows[2].push_back({ViewState::Win, 1.6f + 0.1f * static_cast<float>(k)});
        rows[3].push_back({ViewState::Idle, 0.3f * static_cast<float>(k)});
    }
    // Five moments of the jump and three of the landing make eight frames, as many as in the other
    // rows.
    for (float t : {0.f, 0.08f, 0.16f, 0.3f, 0.55f}) rows[1].push_back({ViewState::Jump, t});
    // These play the jump for 0.6 seconds and then switch to running, so they show the landing
    // squash over the first steps of the run.
    for (float t : {0.02f, 0.08f, 0.16f}) rows[1].push_back({ViewState::Jump, 0.6f, ViewState::Run, t});
    for (size_t r = 0; r < rows.size(); ++r) {
        const float y = 1.65f - 1.5f * static_cast<float>(r);
        Floor({0.f, y}, 11.f);
        // Eight cats 1.3 apart run from -4.55 to 4.55, which keeps the row centred.
        for (size_t k = 0; k < rows[r].size(); ++k) {
            const Frame& f = rows[r][k];
            CharacterView& view = Cat({-4.55f + 1.3f * static_cast<float>(k), y}, f.state, f.seconds);
            // Zero would still count as a switch, with the second state shown at its very start; a
            // negative value leaves the cat in its first state.
            if (f.after >= 0.f) {
                view.SetState(f.then);
                view.SkeletonAnimation()->Advance(f.after);
            }
        }
    }
    Shoot("cat_motion");
}

TEST_F(CatLook, LooksCombineFromTheirParts) {
    // Parts go in the order skin, hat, face, body. The empty first entry is the default look,
    // there to compare the others with.
    const std::vector<CatSkinParts> looks{
        {},
        {"Skins/Skins_Tabby", "Hat/Cap", "Face/Smile", "Body/Empty"},
        {"Skins/Skins_Snow", "Hat/Crown", "Face/Glasses", "Body/Scarf"},
        {"Skins/Skins_Night", "Hat/Beanie", "Face/Face_Empty", "Body/Backpack"},
        {"Skins/Skins_Fox", "Hat/Crown", "Face/Smile", "Body/Scarf"},
    };
    for (size_t i = 0; i < looks.size(); ++i) {
        const float x = -3.2f + 1.6f * static_cast<float>(i);
        Cat({x, 0.1f}, ViewState::Idle, 0.6f, looks[i]);
        Cat({x, -1.9f}, ViewState::Run, 0.3f, looks[i]);
    }
    Floor({0.f, 0.1f}, 8.f);
    Floor({0.f, -1.9f}, 8.f);
    Shoot("cat_looks");
}

TEST_F(CatLook, AtPhoneSizeThePlayersCatOutshinesTranslucentRivals) {
    unitsTall = 9.f;  // about what a room shows
    Floor({0.f, -2.f}, 18.f);
    // Rivals stand at x = -6.5, -4.5 and -2.5, left of the player's cats on the same floor. Look
    // and nickname are given before InitializeView, and the state after it.
    for (int i = 0; i < 3; ++i) {
        engine::Object& rival = gpu.GetScene().CreateObject("rival");
        rival.SetPosition(Vec2(-6.5f + 2.f * static_cast<float>(i), -2.f));
        Bots::AddSkeletonRivalFigure(rival, figure);
        auto& view = rival.Add<Bots::BotView>(Bots::CatRivalViewSettings());
        CatSkinParts look;
        look.skin = i == 0 ? "Skins/Skins_Tabby" : i == 1 ? "Skins/Skins_Night" : "Skins/Skins_Snow";
        look.hat = i == 1 ? "Hat/Cap" : "Hat/Hat_Empty";
        view.SetGeneratedSkin(look);
        view.SetNickname(i == 0 ? "Whiskers" : i == 1 ? "NightOwl_98" : "Mochi");
        view.InitializeView();
        view.SetState(ViewState::Run);
        // Advancing by 0, 0.1 and 0.2 seconds puts the three at different moments of the run, so
        // they do not move in step.
        rival.GetInChildren<engine::SkeletonAnimation>()->Advance(0.1f * static_cast<float>(i));
    }
    Cat({1.f, -2.f}, ViewState::Run, 0.12f);
    // Drawn 1.4 units above the long floor, as a cat in mid-jump.
    Cat({3.5f, -0.6f}, ViewState::Jump, 0.3f);
    Floor({3.5f, -1.f}, 0.f);
    Shoot("cat_phone");
}

}  // namespace
}  // namespace Lumiro::Character::testing
