/*
 * Plays the text animations on a fake label and looks at its text, colour and scale after a number
 * of frames. The label, its object and the handle passed to the helpers are made by the fixture,
 * and the tests compare the state right after a call with the state once the tween has run out.
 * The object's active flag matters throughout: appearing switches it on, disappearing switches it
 * off at the end, and some calls do nothing while it is off.
 */
#include "foundation/utilities/text_extensions.h"

#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "foundation/kit/kit_fixture.h"

namespace Lumiro::Utilites {
namespace {

// Plain storage without any drawing, so that a test can both set the shown text and read what an
// animation wrote.
class FakeLabel final : public Brindle::TextLabel {
public:
    void SetText(std::string_view t) override { text = t; }
    [[nodiscard]] std::string Text() const override { return text; }
    [[nodiscard]] engine::Color Color() const override { return color; }
    void SetColor(engine::Color c) override { color = c; }
    std::string text;
    // Three different channels below an alpha of 1: a tween that touched more than the alpha would
    // show.
    engine::Color color{0.2f, 0.4f, 0.6f, 1.f};
};

struct TextExtensionsTest : Brindle::testing_support::EngineFixture {
    engine::Object& object = world.ActiveScene().CreateObject("hint");
    FakeLabel& label = object.Add<FakeLabel>();
    // These members are built in this order, and each one needs the one before it.
    TextExtensions::Label handle{label};
};

TEST_F(TextExtensionsTest, AppearPopsInAndSettlesAtFullSize) {
    object.SetActive(false);
    TextExtensions::AnimateAppearText(handle, "Jump!", 0.4f);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(label.text, "Jump!");
    // No frame has run yet, so the invisible, half-size start must be set by the call itself;
    // otherwise the label could be seen at full size for a frame.
    EXPECT_FLOAT_EQ(label.color.a, 0.f);
    EXPECT_EQ(object.LocalScale(), engine::Vec2(0.5f));
    float largest = 0.f;
    for (int i = 0; i < 30; ++i) {
        Frame();
        // Taken in each frame because the overshoot is over by the time the loop ends.
        largest = std::max(largest, object.LocalScale().x);
    }
    EXPECT_GT(largest, 1.2f);  // the back ease overshoots
    EXPECT_FLOAT_EQ(label.color.a, 1.f);
    EXPECT_FLOAT_EQ(label.color.r, 0.2f);
    EXPECT_NEAR(object.LocalScale().x, 1.f, 1e-3f);
    EXPECT_FALSE(engine.GetTweens().IsTweening(&object));
}

TEST_F(TextExtensionsTest, DisappearHidesTheLabelUnlessAnAppearCancelsIt) {
    TextExtensions::AnimateDisappearText(handle, 0.3f);
    Frames(30);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FLOAT_EQ(label.color.a, 0.f);
    // It shrinks to the half size from which the next appearance starts.
    EXPECT_NEAR(object.LocalScale().x, 0.5f, 1e-4f);

    // Inactive: nothing happens.
    TextExtensions::AnimateDisappearText(handle, 0.3f);
    EXPECT_FALSE(engine.GetTweens().IsTweening(&object));

    TextExtensions::AnimateAppearText(handle, "a", 0.4f);
    Frames(30);
    TextExtensions::AnimateDisappearText(handle, 0.3f);
    // Few enough frames to leave the disappearance unfinished, so that the next call has something
    // to cancel.
    Frames(5);
    TextExtensions::AnimateAppearText(handle, "b", 0.4f);
    // Long enough for the first tween to have ended too: had it survived, it would have switched
    // the object off.
    Frames(60);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_NEAR(object.LocalScale().x, 1.f, 1e-3f);
    EXPECT_FLOAT_EQ(label.color.a, 1.f);
}

TEST_F(TextExtensionsTest, TheCounterStartsFromTheShownNumber) {
    struct Case {
        const char* shown;
        const char* prefix;
        int start;
    };
    // Spaces around the number and a leading plus are accepted. "x120" is read whole, without
    // taking the prefix off first, so it is no number and the count starts from 0.
    for (Case c : {Case{"120", "", 120}, Case{" 120 ", "+", 120}, Case{"+100", "", 100}, Case{"x120", "x", 0},
                   Case{"", "", 0}}) {
        SCOPED_TRACE(c.shown);
        label.text = c.shown;
        engine::Tween counter = TextExtensions::StartTextCounterAnimation(handle, 220, 1.f, c.prefix);
        ASSERT_TRUE(counter.IsActive());
        Frames(2);
        // Finding the prefix at position 0 means that the text starts with it, which the cut in
        // the next line needs.
        ASSERT_EQ(label.text.rfind(c.prefix, 0), 0u);
        int shown = std::stoi(label.text.substr(std::string(c.prefix).size()));
        EXPECT_GE(shown, c.start);
        // After two frames the count has barely moved. A margin of 20 is narrow enough to tell a
        // start at 100 or 120 from one at 0.
        EXPECT_LT(shown, c.start + 20);
        Frames(60);
        EXPECT_FALSE(counter.IsActive());
        EXPECT_EQ(label.text, std::string(c.prefix) + "220");
    }
    object.SetActive(false);
    label.text = "7";
    // On an inactive object no tween is made, and the text is not touched either.
    EXPECT_FALSE(TextExtensions::StartTextCounterAnimation(handle, 10, 1.f).Valid());
    EXPECT_EQ(label.text, "7");
    TextExtensions::AnimateAppearText({}, "nothing", 0.4f);  // a missing label is ignored
}

}  // namespace
}  // namespace Lumiro::Utilites
