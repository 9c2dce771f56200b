/*
 * Pins down how a skeleton is posed, skinned, animated, loaded and drawn, mostly against one small
 * arm parsed from JSON text. The tests climb in layers: a posed Skeleton turned into a
 * TriangleList, an animation applied to it by hand, an AnimationState that works out times and
 * weights for its tracks, and a SkeletonAnimation component driven by engine frames. Expected
 * values are worked out from the arm's numbers, so a change to that text moves many of them. Pose
 * fields are written directly, and the tests call UpdateWorldTransform before they read world
 * transforms again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_json.h"

namespace engine {
namespace {

// A small arm: root, an upper arm turned 30 degrees one unit out, a hand one unit along it.
constexpr const char* ArmFile = R"({
  "name": "arm",
  "bones": [
    { "name": "root" },
    { "name": "upper", "parent": "root", "x": 1, "rotation": 30, "length": 1 },
    { "name": "hand", "parent": "upper", "x": 1 }
  ],
  "slots": [
    { "name": "sleeve", "bone": "upper", "attachment": "sleeve" },
    { "name": "glove", "bone": "hand", "attachment": "glove", "color": "ffffff80" },
    { "name": "hat", "bone": "root", "attachment": "hat" }
  ],
  "skins": [
    { "name": "default", "attachments": {
        "sleeve": { "sleeve": { "picture": "arm/sleeve", "width": 2, "height": 1 } },
        "glove": { "glove": { "picture": "arm/glove" }, "fist": { "picture": "arm/fist" } } } },
    { "name": "Hat/Hat_Cap", "attachments": { "hat": { "hat": { "picture": "hats/cap" } } } },
    { "name": "Hat/Hat_Crown", "attachments": { "hat": { "hat": { "picture": "hats/crown" } } } },
    { "name": "Skins/Skins_Fox", "attachments": {
        "sleeve": { "sleeve": { "picture": "fox/sleeve" } },
        "hat": { "hat": { "picture": "fox/ears" } } } }
  ],
  "events": { "step": { "int": 7, "string": "left" } },
  "animations": {
    "wave": {
      "bones": { "upper": { "rotate": [ { "time": 0, "value": 0 }, { "time": 1, "value": 60 } ] } },
      "slots": { "glove": { "attachment": [ { "time": 0.5, "name": "fist" } ] } },
      "events": [ { "time": 0.25, "name": "step" }, { "time": 0.75, "name": "step", "int": 2 } ]
    },
    "lift": {
      "bones": { "upper": { "rotate": [ { "time": 0, "value": 20 } ] },
                 "hand": { "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 1, "x": 0, "y": 2 } ] } }
    },
    "curves": {
      "duration": 2,
      "bones": { "upper": { "rotate": [ { "time": 0, "value": 0, "curve": "stepped" },
                                       { "time": 1, "value": 10, "curve": [0.5, 0, 0.5, 1] },
                                       { "time": 2, "value": 20 } ] } },
      "slots": { "sleeve": { "color": [ { "time": 0, "color": "000000ff" }, { "time": 1, "color": "ffffff00" } ] } },
      "drawOrder": [ { "time": 0.5, "order": ["hat", "glove", "sleeve"] }, { "time": 1.5 } ]
    }
  }
})";

// Runs the literal through the real parser, so a parser fault shows up in nearly all the tests
// here. The second argument is the file name that errors would carry.
SkeletonDataRef Arm() {
    return ParseSkeletonData(ArmFile, "arm.skeleton.json");
}

// Compares by axis with an absolute tolerance, which suits the arm's coordinates of a few units.
// The checks are non-fatal, so the test goes on after a miss.
void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

// About 0.866 and 0.5. With the upper arm at (1, 0), they put the hand one unit along it at
// (1.866, 0.5).
const float c30 = std::cos(30.f * Deg2Rad), s30 = std::sin(30.f * Deg2Rad);

TEST(SkeletonPose, BoneWorldTransformsFollowParentsAndMirror) {
    Skeleton skeleton(Arm());
    // No update is called first: a new skeleton must already have its world transforms in the
    // setup pose.
    ExpectNear(skeleton.FindBone("upper")->world, {1.f, 0.f});
    ExpectNear(skeleton.FindBone("hand")->world, {1.f + c30, s30});
    EXPECT_NEAR(skeleton.FindBone("hand")->WorldRotation(), 30.f, 1e-4f);
    EXPECT_FALSE(skeleton.FindBone("hand")->Mirrored());

    // Mirrored by the skeleton's own scale: x flips, the bone's direction turns to 180 - 30.
    skeleton.scale = {-1.f, 1.f};
    // The scale above was written straight to the field, so the world transforms have to be worked
    // out again before they are read.
    skeleton.UpdateWorldTransform();
    ExpectNear(skeleton.FindBone("hand")->world, {-(1.f + c30), s30});
    // The hand's direction (0.866, 0.5) becomes (-0.866, 0.5), which is an angle of 150 degrees.
    EXPECT_NEAR(skeleton.FindBone("hand")->WorldRotation(), 150.f, 1e-3f);
    EXPECT_TRUE(skeleton.FindBone("hand")->Mirrored());
    // The mirror has to show as a negative x scale, not just as a turned bone.
    EXPECT_NEAR(skeleton.FindBone("hand")->WorldScale().x, -1.f, 1e-5f);

    // A parent's scale stretches the children's offsets.
    skeleton.scale = {1.f, 1.f};
    // The hand's offset of 1 along the upper arm becomes 2, so it lands at (1 + 2 * 0.866, 2 *
    // 0.5) = (2.732, 1).
    skeleton.FindBone("upper")->scale = {2.f, 1.f};
    skeleton.UpdateWorldTransform();
    ExpectNear(skeleton.FindBone("hand")->world, {1.f + 2.f * c30, 2.f * s30});
}

TEST(SkeletonPose, TriangleListPlacesRegionsTintsSlotsAndMirrorsWithTheObject) {
    Skeleton skeleton(Arm());
    // The explicit string_view picks the overload that looks a skin up by name. Other tests pass a
    // SkinRef instead.
    skeleton.SetSkin(std::string_view("Skins/Skins_Fox"));
    skeleton.color = Color{1.f, 1.f, 1.f, 0.5f};
    TriangleList list;
    skeleton.BuildTriangles(list);
    // One section for each of the three slots, as their pictures differ. This is an ASSERT because
    // the lines below index into the vertices.
    ASSERT_EQ(list.sections.size(), 3u);
    // Sections come in slot order. The fox skin has no glove, so that picture comes from the
    // default skin.
    EXPECT_EQ(list.Pictures(), (std::vector<std::string>{"fox/sleeve", "arm/glove", "fox/ears"}));
    // A region is a quad of two triangles, so three slots give six.
    EXPECT_EQ(list.TriangleCount(), 6u);
    // The sleeve (default size 1 x 1 in the fox skin) is centred on the upper arm and turned with it.
    Vec2 bottomLeft = list.vertices[0].position;
    // Vertex 0 is the bottom left corner. (-0.5, -0.5) turned by 30 degrees is (-0.183, -0.683),
    // and moved to the upper arm's origin it is (0.817, -0.683).
    ExpectNear(bottomLeft, Vec2(1.f, 0.f) + Rotate({-0.5f, -0.5f}, 30.f));
    EXPECT_EQ(list.vertices[0].uv, Vec2(0.f, 0.f));
    // Skeleton alpha times slot alpha (0x80).
    EXPECT_NEAR(list.vertices[4].color.a, 0.5f * 128.f / 255.f, 1e-4f);

    // A mirrored transform mirrors every vertex.
    TriangleList mirrored;
    // Starts from the identity and negates the x scale, which is the transform of an object that
    // faces the other way.
    Mat3 flip(1.f);
    flip[0][0] = -1.f;
    skeleton.BuildTriangles(mirrored, flip);
    // The pairwise comparison also demands that mirroring leaves the order of the vertices alone.
    for (size_t i = 0; i < list.vertices.size(); ++i)
        ExpectNear(mirrored.vertices[i].position,
                   {-list.vertices[i].position.x, list.vertices[i].position.y});

    // A fully transparent slot is skipped.
    skeleton.FindSlot("glove")->color.a = 0.f;
    // The sleeve and the hat must keep their order once the glove between them is gone.
    TriangleList fewer;
    skeleton.BuildTriangles(fewer);
    EXPECT_EQ(fewer.Pictures(), (std::vector<std::string>{"fox/sleeve", "fox/ears"}));
}

TEST(SkeletonSkins, PartsMergeInOrderAndUnknownPartsAreSkipped) {
    auto data = Arm();
    // The last two names are not among the arm's skins. They must be passed over without spoiling
    // the parts before them.
    std::vector<std::string> parts{"Skins/Skins_Fox", "Hat/Hat_Crown", "Face/Face_Empty", "Body/Empty"};
    SkinRef combined = ConstructSkin(*data, "Combined_Skin", parts);
    EXPECT_EQ(combined->Name(), "Combined_Skin");
    int hat = data->FindSlot("hat"), sleeve = data->FindSlot("sleeve");
    EXPECT_EQ(combined->GetAttachment(hat, "hat")->picture, "hats/crown");  // the later part wins
    EXPECT_EQ(combined->GetAttachment(sleeve, "sleeve")->picture, "fox/sleeve");
    // The fox part brings a sleeve and a hat, and the crown replaces that hat under the same slot
    // and name, so two entries remain and not three.
    EXPECT_EQ(combined->Size(), 2u);

    std::vector<std::string> none{"Face/Nothing"};
    // When no part is known the result is still a skin with the requested name, not a null
    // reference.
    SkinRef empty = ConstructSkin(*data, "death-skin", none);
    EXPECT_EQ(empty->Name(), "death-skin");
    EXPECT_TRUE(empty->Empty());

    // A skeleton with the combined skin falls back to the default skin for the glove.
    Skeleton skeleton(data);
    // The hat slot names an attachment in its setup, but the default skin has none for it, so it
    // shows nothing until a skin supplies one.
    EXPECT_EQ(skeleton.FindSlot("hat")->attachment, nullptr);
    skeleton.SetSkin(combined);
    EXPECT_EQ(skeleton.FindSlot("hat")->attachment->picture, "hats/crown");
    EXPECT_EQ(skeleton.FindSlot("glove")->attachment->picture, "arm/glove");
    // Switching skins swaps shown attachments of the same name.
    skeleton.SetSkin(data->FindSkin("Hat/Hat_Cap"));
    EXPECT_EQ(skeleton.FindSlot("hat")->attachment->picture, "hats/cap");
    // The cap skin has no sleeve, so the slot must drop the fox sleeve and go back to the default
    // one instead of keeping what it showed.
    EXPECT_EQ(skeleton.FindSlot("sleeve")->attachment->picture, "arm/sleeve");
    // Names are looked up in the skins: the default skin has a fist for the glove slot, while no
    // skin has a mitten. An unknown name is reported by the return value, not by an exception.
    EXPECT_TRUE(skeleton.SetAttachment("glove", "fist"));
    EXPECT_FALSE(skeleton.SetAttachment("glove", "mitten"));
    EXPECT_FALSE(skeleton.SetSkin(std::string_view("Hat/Nothing")));
}

TEST(SkeletonAnimationSampling, CurvesColoursAndDrawOrder) {
    auto data = Arm();
    Skeleton skeleton(data);
    auto curves = data->FindAnimation("curves");
    ASSERT_TRUE(curves);
    EXPECT_FLOAT_EQ(curves->duration, 2.f);
    struct Case {
        // Seconds from the start of the animation, passed to Apply as they are.
        float time;
        float rotation;  // degrees over the setup's 30
    };
    // Stepped holds 0 up to the key at 1; the symmetric Bezier passes 15 at the middle of its segment.
    for (Case c : {Case{0.f, 0.f}, Case{0.99f, 0.f}, Case{1.f, 10.f}, Case{1.5f, 15.f}, Case{2.f, 20.f},
                   Case{3.f, 20.f}}) {
        // Resets first, so that no case depends on the pose the previous one left behind.
        curves->ResetKeyed(skeleton);
        // At 1.5 the segment from 10 to 20 is half done, and the curve maps 0.5 to 0.5, giving 15.
        // Time 3 lies past the duration of 2 and must hold the last key's 20; wrapping round to 1
        // would give 10.
        curves->Apply(skeleton, c.time, 1.f, MixMode::Setup, true);
        EXPECT_NEAR(skeleton.FindBone("upper")->rotation, 30.f + c.rotation, 1e-3f) << "at " << c.time;
    }
    // Both control points are given as x for time and y for value. At half the time this curve has
    // reached only about 0.32.
    KeyCurve ease{KeyCurveKind::Bezier, {0.42f, 0.f}, {1.f, 1.f}};
    EXPECT_LT(ease.Map(0.5f), 0.4f);  // an ease-in lags behind the straight line
    // Against a fine bisection in doubles, curves whose time runs flat at an end or in the middle too.
    for (KeyCurve curve : {ease, KeyCurve{KeyCurveKind::Bezier, {0.f, 0.f}, {0.f, 1.f}},
                           KeyCurve{KeyCurveKind::Bezier, {1.f, 0.f}, {0.f, 1.f}},
                           KeyCurve{KeyCurveKind::Bezier, {0.25f, 0.1f}, {0.25f, 1.f}},
                           KeyCurve{KeyCurveKind::Bezier, {0.9f, 0.3f}, {1.f, 0.2f}}}) {
        // One coordinate of a cubic Bezier that runs from 0 to 1. The start term is zero and drops
        // out, and the end term is t cubed alone.
        auto bez = [](double p1, double p2, double t) {
            return 3 * (1 - t) * (1 - t) * t * p1 + 3 * (1 - t) * t * t * p2 + t * t * t;
        };
        // 65 samples, so both ends of the curve are tested as well as the inside.
        for (int k = 0; k <= 64; ++k) {
            double s = k / 64.0, lo = 0, hi = 1;
            // Finds the t at which the curve's x equals s. The conditional picks which bound moves
            // to the middle. This works because x never falls as t grows while both control x
            // values lie within 0 to 1. Sixty halvings go beyond what a double can resolve near 1.
            for (int i = 0; i < 60; ++i)
                (bez(curve.c1.x, curve.c2.x, (lo + hi) / 2) < s ? lo : hi) = (lo + hi) / 2;
            // The t found from the x controls is put through the y controls, which gives the
            // reference value for time s.
            EXPECT_NEAR(curve.Map(static_cast<float>(s)), bez(curve.c1.y, curve.c2.y, lo), 1e-5)
                << "at " << s << " of (" << curve.c1.x << ", " << curve.c2.x << ")";
        }
    }

    curves->ResetKeyed(skeleton);
    curves->Apply(skeleton, 0.5f, 1.f, MixMode::Setup, true);
    // Halfway between 000000ff and ffffff00 the red has risen to 0.5 while the alpha has fallen to
    // 0.5, so the channels are blended one by one.
    Color sleeve = skeleton.FindSlot("sleeve")->color;
    EXPECT_NEAR(sleeve.r, 0.5f, 1e-5f);
    EXPECT_NEAR(sleeve.a, 0.5f, 1e-5f);
    // The key at 0.5 already counts at exactly 0.5. It names hat, glove and sleeve, which are
    // slots 2, 1 and 0.
    EXPECT_EQ(skeleton.DrawOrder(), (std::vector<int>{2, 1, 0}));
    // Past the key at 1.5, which gives no order and so brings the setup order back. There is no
    // reset in between, so the key itself has to do it.
    curves->Apply(skeleton, 1.6f, 1.f, MixMode::Setup, true);
    EXPECT_EQ(skeleton.DrawOrder(), (std::vector<int>{0, 1, 2}));

    // Attachment keys: the setup attachment before the first key, the keyed one after.
    auto wave = data->FindAnimation("wave");
    wave->Apply(skeleton, 0.2f, 1.f, MixMode::Setup, true);
    EXPECT_EQ(skeleton.FindSlot("glove")->attachmentName, "glove");
    // The key at 0.5 has passed. The fist is found in the default skin, as no other skin is set.
    wave->Apply(skeleton, 0.6f, 1.f, MixMode::Setup, true);
    EXPECT_EQ(skeleton.FindSlot("glove")->attachment->picture, "arm/fist");
}

// Plays tracks on the arm and records what the state's signals report, in order, as short strings.
// The data member stands first because the skeleton and the state are both initialised from it.
struct StateFixture : testing::Test {
    SkeletonDataRef data = Arm();
    Skeleton skeleton{data};
    AnimationState state{data};
    std::vector<std::string> notes;

    StateFixture() {
        state.Started.Connect([this](TrackEntry& e) { notes.push_back("start " + e.GetAnimation().name); });
        state.Ended.Connect([this](TrackEntry& e) { notes.push_back("end " + e.GetAnimation().name); });
        state.Completed.Connect(
            [this](TrackEntry& e) { notes.push_back("complete " + e.GetAnimation().name); });
        // Writes name, int and string, so the arm's event with its default values reads "step 7
        // left".
        state.EventFired.Connect([this](TrackEntry&, const EventKey& k) {
            notes.push_back(fmt::format("{} {} {}", k.name, k.intValue, k.stringValue));
        });
    }
    // One frame in the order the parts depend on: time moves on, the pose is written from it, and
    // world transforms are derived from the pose.
    void Step(float seconds) {
        state.Update(seconds);
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
    }
    // The bone's own rotation, with the setup's 30 degrees included.
    float Upper() { return skeleton.FindBone("upper")->rotation; }
};

TEST_F(StateFixture, LoopsFireEventsAndCompletionsOnEveryPass) {
    state.SetAnimation(0, "wave", true);
    // Half of the one second pass turns the bone by 30 of its 60 degrees, and the event at 0.25
    // has fired on the way.
    Step(0.5f);
    EXPECT_NEAR(Upper(), 30.f + 30.f, 1e-3f);
    Step(1.0f);  // to 1.5: through 0.75, the loop's end, and 0.25 of the next pass
    EXPECT_NEAR(Upper(), 30.f + 30.f, 1e-3f);
    // The key at 0.75 gives its own int of 2 but no string, so "left" comes from the event's
    // definition. The completion stands between the two passes, which shows that one large step is
    // handled in time order.
    EXPECT_EQ(notes, (std::vector<std::string>{"start wave", "step 7 left", "step 2 left", "complete wave",
                                               "step 7 left"}));
    // A looping entry counts as complete once a pass is done, even while it plays on.
    EXPECT_TRUE(state.GetCurrent(0)->IsComplete());
    // The track has run for 1.5 seconds, and taking off the full pass of 1 leaves 0.5.
    EXPECT_NEAR(state.GetCurrent(0)->AnimationTime(), 0.5f, 1e-5f);
}

TEST_F(StateFixture, CrossFadeWeightsBlendBetweenAnimations) {
    // Sets the fade for this pair in this direction. SetAnimation below picks it up as the new
    // entry's mixDuration.
    state.Data().SetMix("wave", "lift", 0.4f);
    state.SetAnimation(0, "wave", false);
    Step(1.f);  // wave holds its end: +60
    auto lift = state.SetAnimation(0, "lift", true);
    EXPECT_FLOAT_EQ(lift->mixDuration, 0.4f);
    // The replaced entry lives on behind the new one for as long as the fade needs its pose.
    ASSERT_TRUE(lift->MixingFrom());
    Step(0.1f);
    // 0.1 of the 0.4 seconds have passed, so the weight is 0.25. The upper arm then stands at 90 -
    // 40 * 0.25 = 80 degrees. The hand's key gives y = 0.2 at this time, of which a quarter is
    // 0.05.
    EXPECT_NEAR(lift->MixWeight(), 0.25f, 1e-5f);
    // wave keeps +60 at its end, lift keys +20: a quarter of the way.
    EXPECT_NEAR(Upper(), 30.f + 60.f + (20.f - 60.f) * 0.25f, 1e-3f);
    // Only lift keys the hand: it fades in from the setup pose.
    EXPECT_NEAR(skeleton.FindBone("hand")->position.y, 0.25f * 0.2f, 1e-4f);
    // The glove keeps wave's fist until the middle of the fade, then its setup attachment.
    EXPECT_EQ(skeleton.FindSlot("glove")->attachmentName, "fist");
    // Now 0.25 of 0.4 seconds, a weight of 0.625. An attachment cannot be blended, so it switches
    // once the middle is passed.
    Step(0.15f);
    EXPECT_EQ(skeleton.FindSlot("glove")->attachmentName, "glove");
    // 0.45 seconds in all is more than the fade lasts, so the old entry is let go and only lift's
    // 30 + 20 degrees remain.
    Step(0.2f);
    EXPECT_FALSE(lift->MixingFrom());
    EXPECT_NEAR(Upper(), 50.f, 1e-3f);
    // Searches for the note instead of comparing the whole list, because events and completions of
    // both animations are recorded around it.
    EXPECT_NE(std::find(notes.begin(), notes.end(), "end wave"), notes.end());

    // Fading to the empty animation returns to the setup pose.
    state.SetEmptyAnimation(0, 0.2f);
    // Half of the 0.2 second fade takes away half of lift's 20 degrees, from 50 to 40.
    Step(0.1f);
    EXPECT_NEAR(Upper(), 40.f, 1e-3f);
    Step(0.2f);
    EXPECT_NEAR(Upper(), 30.f, 1e-3f);
}

TEST_F(StateFixture, QueuedAnimationsStartWhenThePreviousCompletesLessTheMix) {
    // Used for pairs that have no mix of their own, as wave and lift have none here.
    state.Data().defaultMix = 0.2f;
    state.SetAnimation(0, "wave", false);
    auto lift = state.AddAnimation(0, "lift", true, 0.f);
    // A delay of 0 asks for the start to be worked out: wave's length of 1 less the mix of 0.2, so
    // the fade ends just as wave does.
    EXPECT_FLOAT_EQ(lift->delay, 0.8f);
    Step(0.7f);
    EXPECT_EQ(state.GetCurrent(0)->GetAnimation().name, "wave");
    // At 0.9 the start time of 0.8 has been passed by 0.1. That surplus must be carried into
    // lift's own time, and it is also half of the 0.2 mix.
    Step(0.2f);
    EXPECT_EQ(state.GetCurrent(0), lift);
    EXPECT_NEAR(lift->TrackTime(), 0.1f, 1e-5f);
    EXPECT_NEAR(lift->MixWeight(), 0.5f, 1e-5f);
    // A layered track at half strength moves the pose halfway toward its own values.
    state.SetAnimation(1, "curves", false)->alpha = 0.5f;
    // A step of zero applies the new track without moving the first one on.
    Step(0.f);
    // Wave adds 54 at 0.9 seconds and lift adds 20, each at half weight: 30 + 27 + 10 = 67. The
    // curves animation asks for 30 at its start, so at half strength the bone ends at 48.5.
    float base = 30.f + (60.f * 0.9f) * 0.5f + 20.f * 0.5f;
    EXPECT_NEAR(Upper(), base + (30.f - base) * 0.5f, 1e-2f);
}

TEST_F(StateFixture, ListenersMaySetAnimationsAndUnknownNamesThrow) {
    // The callback replaces the very entry that is reporting, while the state is still busy with
    // it. The state has to survive that and end up playing lift.
    state.SetAnimation(0, "wave", false)->onComplete = [this](TrackEntry&) {
        state.SetAnimation(0, "lift", true);
    };
    Step(1.2f);
    EXPECT_EQ(state.GetCurrent(0)->GetAnimation().name, "lift");
    // Unknown animation names throw here, in contrast to the skeleton's skin and attachment
    // setters, which return false.
    EXPECT_THROW(state.SetAnimation(0, "dance", true), std::invalid_argument);
    EXPECT_THROW(state.Data().SetMix("wave", "dance", 0.1f), std::invalid_argument);
}

TEST(SkeletonFile, BadDataIsRefusedWithItsPlaceAndReason) {
    struct Case {
        // The place and the reason are searched for as parts of the error's fields, so the full
        // wording may vary. The place is a path through the JSON with list positions in brackets.
        const char* text;
        const char* place;
        const char* reason;
    };
    // Each text breaks one rule and is otherwise as small as it can be. For example, three
    // vertices allow the triangle indices 0 to 2, so the 3 in position 2 is refused, and a curve's
    // first time control of 2 lies outside its range.
    const Case cases[] = {
        {R"({"bones": [)", "line 1", "unexpected end of input"},
        {R"({"bones": []})", "bones", "at least one bone"},
        {R"({"bones": [{"name": "a"}, {"name": "b", "parent": "c"}]})", "bones[1].parent",
         "no bone named \"c\""},
        {R"({"bones": [{"name": "a"}, {"name": "a", "parent": "a"}]})", "bones[1].name", "second bone"},
        {R"({"bones": [{"name": "a", "rotaton": 4}]})", "bones[0].rotaton", "unknown member"},
        {R"({"bones": [{"name": "a", "x": "far"}]})", "bones[0].x", "expected a number"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "b"}]})", "slots[0].bone", "no bone"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})",
         "slots[0].color", "RRGGBB"},
        {R"({"bones": [{"name": "a"}], "skins": [{"name": "x", "attachments": {"t": {}}}]})",
         "skins[0].attachments.t", "no slot named \"t\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "skins": [{"name": "x",
            "attachments": {"s": {"m": {"type": "mesh", "uvs": [0,0, 1,0, 1,1], "triangles": [0,1,3],
            "vertices": [0,0, 1,0, 1,1]}}}}]})",
         "skins[0].attachments.s.m.triangles[2]", "out of range"},
        {R"({"bones": [{"name": "a"}], "animations": {"run": {"bones": {"a": {"rotate": [
            {"time": 1}, {"time": 0.5}]}}}}})",
         "animations.run.bones.a.rotate[1].time", "back in time"},
        {R"({"bones": [{"name": "a"}], "animations": {"run": {"bones": {"a": {"rotate": [
            {"time": 0, "curve": [2, 0, 0.5, 1]}]}}}}})",
         "animations.run.bones.a.rotate[0].curve[0]", "cx1"},
        {R"({"bones": [{"name": "a"}], "animations": {"run": {"events": [{"time": 0, "name": "boom"}]}}})",
         "animations.run.events[0].name", "no event named \"boom\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}, {"name": "t", "bone": "a"}],
            "animations": {"run": {"drawOrder": [{"time": 0, "order": ["s"]}]}}})",
         "animations.run.drawOrder[0].order", "every slot"},
    };
    for (const Case& c : cases) {
        try {
            (void)ParseSkeletonData(c.text, "bad.skeleton.json");
            // Reached only when the parser let the bad text through.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataFileError& e) {
            // The name handed to the parser has to come back in the error, since the text itself
            // does not say where it came from.
            EXPECT_EQ(e.file, "bad.skeleton.json");
            EXPECT_NE(e.place.find(c.place), std::string::npos) << e.what();
            EXPECT_NE(e.reason.find(c.reason), std::string::npos) << e.what();
        }
    }
    // A file that cannot be read reports through the same exception type as bad contents, so
    // callers need one handler.
    EXPECT_THROW((void)LoadSkeletonData("/nonexistent/cat.skeleton.json"), DataFileError);
}

TEST(SkeletonFile, MeshesBindToOneBoneOrManyByWeight) {
    // Covers both ways to write mesh vertices. The tail lists the bones of each vertex with their
    // weights, while the flag gives plain x, y pairs in the space of its slot's bone. A vertex
    // with a single bone may leave the weight out.
    auto data = ParseSkeletonData(R"({
      "bones": [ { "name": "root" }, { "name": "tip", "parent": "root", "x": 2 } ],
      "slots": [ { "name": "tail", "bone": "root", "attachment": "tail" },
                 { "name": "flag", "bone": "tip", "attachment": "flag" } ],
      "skins": [ { "name": "default", "attachments": {
        "tail": { "tail": { "type": "mesh", "uvs": [0,0, 1,0, 0,1], "triangles": [0, 1, 2],
                   "vertices": [ [ { "bone": "root", "x": 0, "y": 0 } ],
                                 [ { "bone": "root", "x": 1, "y": 0, "weight": 0.5 },
                                   { "bone": "tip", "x": 0, "y": 1, "weight": 0.5 } ],
                                 [ { "bone": "tip", "x": 0, "y": 0 } ] ] } },
        "flag": { "flag": { "type": "mesh", "uvs": [0,0, 1,0, 0,1], "triangles": [0, 1, 2],
                   "vertices": [0,0, 1,0, 0,1] } } } } ]
    })",
                                  "tail.skeleton.json");
    Skeleton skeleton(data);
    // Moves the tip from 2 to 3, so that vertices bound to it must differ from the setup pose.
    skeleton.FindBone("tip")->position = {3.f, 0.f};
    skeleton.UpdateWorldTransform();
    TriangleList list;
    skeleton.BuildTriangles(list);
    ASSERT_EQ(list.vertices.size(), 6u);
    // The root places this vertex at (1, 0) and the tip places it at (3, 0) + (0, 1) = (3, 1).
    // Half of each gives (2, 0.5).
    ExpectNear(list.vertices[1].position, {0.5f * 1.f + 0.5f * 3.f, 0.5f});
    ExpectNear(list.vertices[2].position, {3.f, 0.f});
    // Index 4 is the flag's second vertex, after the tail's three: (1, 0) from a tip at (3, 0).
    ExpectNear(list.vertices[4].position, {4.f, 0.f});
    // The flag's own indices 0, 1, 2 have to be shifted by the three vertices already in the list.
    EXPECT_EQ(list.indices, (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5}));
}

TEST(SkeletonAnimationComponent, PlaysOnGameTimeAndDrawsInTheWorld) {
    SimulatedClock clock;
    Engine engine(clock);
    Object& cat = engine.GetWorld().ActiveScene().CreateObject("cat");
    cat.SetPosition(Vec2(10.f, 0.f));
    // Mirrors the cat, so the world check further down covers the flip as well as the offset of
    // 10.
    cat.SetLocalScale(Vec2(-1.f, 1.f));
    auto& view = cat.Add<SkeletonAnimation>(
        Arm(), SkeletonAnimation::Settings{.skin = "Hat/Hat_Cap", .animation = "wave"});
    // Triangles are available before the first frame has run.
    EXPECT_EQ(view.GetTriangles().Pictures(),
              (std::vector<std::string>{"arm/sleeve", "arm/glove", "hats/cap"}));
    // Thirty frames of 1/60 are half a second of real time, which at half speed moves the track by
    // only 0.25.
    engine.SetTimeScale(0.5f);
    for (int i = 0; i < 30; ++i) {
        // The clock and the frame are moved on by the same amount, so both agree on how much time
        // has passed.
        clock.Advance(1.0 / 60.0);
        engine.RunFrame(1.0 / 60.0);
    }
    EXPECT_NEAR(view.GetState().GetCurrent(0)->TrackTime(), 0.25f, 1e-3f);
    TriangleList world = view.WorldTriangles();
    const TriangleList& local = view.GetTriangles();
    // The world list keeps the local list's vertices in order, so the same index can be compared
    // in both.
    ASSERT_EQ(world.vertices.size(), local.vertices.size());
    ExpectNear(world.vertices[0].position,
               {10.f - local.vertices[0].position.x, local.vertices[0].position.y});
    // The constructor refuses an unknown skin, where SetSkin by name would only return false.
    EXPECT_THROW(SkeletonAnimation(Arm(), {.skin = "Hat/None"}), std::invalid_argument);

    // A copy on another object takes the look (data, skin, slot colours, tint) but not the animation.
    auto& copy = engine.GetWorld().ActiveScene().CreateObject("podium").Add<SkeletonAnimation>(
        ParseSkeletonData(R"({"bones": [{"name": "root"}]})", "empty.skeleton.json"));
    // Changed after construction, so the copy has to read the live skeleton and not just the
    // settings.
    view.GetSkeleton().FindSlot("sleeve")->color = Color::Hex(0x336699ff);
    view.GetSkeleton().color.a = 0.5f;
    copy.CopyLook(view);
    // The copy started on a one-bone skeleton and must now refer to the same data as the view.
    EXPECT_EQ(copy.DataRef(), view.DataRef());
    EXPECT_EQ(copy.GetSkeleton().FindSlot("hat")->attachment->picture, "hats/cap");
    EXPECT_EQ(copy.GetSkeleton().FindSlot("sleeve")->color, Color::Hex(0x336699ff));
    EXPECT_FLOAT_EQ(copy.GetSkeleton().color.a, 0.5f);
    EXPECT_FALSE(copy.GetState().GetCurrent(0));
    // Only the arm has a "lift" animation, so this would throw if the copy's state still used the
    // old data.
    EXPECT_NO_THROW(copy.SetAnimation("lift", true));
}

TEST(SkeletonAnimationComponent, AnUndrawnEngineGivesTheSameTrianglesWhenAsked) {
    // Plays the same 20 frames with drawing on or off and returns the vertex positions at the end.
    auto run = [](bool drawing) {
        SimulatedClock clock;
        Engine engine(clock);
        engine.SetDrawing(drawing);
        auto& view = engine.GetWorld().ActiveScene().CreateObject("cat").Add<SkeletonAnimation>(
            Arm(), SkeletonAnimation::Settings{.skin = "Hat/Hat_Cap", .animation = "wave"});
        std::uint64_t version = view.TrianglesVersion();
        for (int i = 0; i < 20; ++i) {
            clock.Advance(1.0 / 60.0);
            engine.RunFrame(1.0 / 60.0);
        }
        // The version must move on even when nothing is drawn, or whoever caches the triangles by
        // version would keep stale ones.
        EXPECT_GT(view.TrianglesVersion(), version);
        std::vector<Vec2> positions;
        // Asking for the triangles has to bring them up to date with the pose, whether or not a
        // frame was drawn.
        for (const auto& v : view.GetTriangles().vertices) positions.push_back(v.position);
        return positions;
    };
    std::vector<Vec2> drawn = run(true), undrawn = run(false);
    // Two empty lists would also compare equal, so the test first makes sure there is something to
    // compare.
    ASSERT_FALSE(drawn.empty());
    // Exact equality is fair here, as both runs should go through the same steps.
    EXPECT_EQ(drawn, undrawn);
}

}  // namespace
}  // namespace engine
