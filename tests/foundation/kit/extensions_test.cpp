/*
 * Checks the small helper functions for logging, maths, text parsing, cameras, lists and child
 * objects. Most cases are plain calls compared with values worked out by hand, chosen at the
 * edges: empty input, a zero divisor, equal values, a distance right on the limit. Only the log
 * and DestroyChildren tests need an engine, the first to capture log lines and the second because
 * destruction waits for the end of the frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/kit/extensions/camera_extensions.h"
#include "foundation/kit/extensions/debug_utils.h"
#include "foundation/kit/extensions/layer_mask_extensions.h"
#include "foundation/kit/extensions/list_extensions.h"
#include "foundation/kit/extensions/mathf_extension.h"
#include "foundation/kit/extensions/transform_extensions.h"
#include "foundation/kit/extensions/vector3_extensions.h"
#include "kit_fixture.h"

namespace Brindle {
namespace {

struct KitExtensions : testing_support::EngineFixture {
    std::vector<std::string> lines;
    KitExtensions() {
        // The message arrives as a view, so a string is built from it at once; the stored lines
        // then don't depend on how long the view lasts.
        engine.GetLog().AddListener([this](engine::LogKind, std::string_view m) { lines.emplace_back(m); });
    }
};

// Empty because LogFSM uses only its type: the expected line holds the fully qualified name, so
// moving or renaming this struct changes that text.
struct Brain {};

TEST_F(KitExtensions, ColouredLogLines) {
    DebugUtils::Log("Load PersistentStorage: [storage]", engine::Color{0.f, 1.f, 0.f, 0.5f});
    // Channels are clamped to 0..1 and rounded: 1.2 becomes FF, 0.5 * 255 = 127.5 becomes 80, and
    // -1 becomes 00. Alpha is left out, as the 0.5 in the line above shows.
    DebugUtils::Log("[Audio]", engine::Color{1.2f, 0.5f, -1.f, 1.f}, " ready");
    DebugUtils::LogFSM("enter");
    DebugUtils::LogFSM(Brain{}, " idle");
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "<color=#00FF00>Load PersistentStorage: [storage]</color>",
                         "<color=#FF8000>[Audio]</color> ready",
                         "<color=#FFEB04>[FSM]</color>: enter",
                         "<color=#FFEB04>[FSM]</color>: Brindle::(anonymous namespace)::Brain idle",
                     }));
}

TEST(KitExtensionsMaths, MinMaxVectorsAndMasks) {
    EXPECT_EQ(MathfExtension::Min(std::span<const double>{}), 0.0);
    EXPECT_EQ(MathfExtension::Max(std::span<const double>{}), 0.0);
    std::vector<double> values{3.0, -1.0, 7.0};
    EXPECT_EQ(MathfExtension::Min(values), -1.0);
    EXPECT_EQ(MathfExtension::Max(values), 7.0);
    double zero = 0.0, negativeZero = -0.0;
    // 0.0 == -0.0, so a plain comparison could not tell which argument came back; the sign bit
    // can. std::max would return the first.
    EXPECT_TRUE(std::signbit(MathfExtension::Max(zero, negativeZero)));  // equal: the second

    using namespace Vector3Extensions;
    // A zero divisor leaves its component as it was: 4 / 2 = 2, 6 stays 6, 8 / 4 = 2.
    EXPECT_EQ(ComponentDivide({4.f, 6.f, 8.f}, {2.f, 0.f, 4.f}), engine::Vec3(2.f, 6.f, 2.f));
    // An empty or omitted component keeps the old value, so only y changes.
    EXPECT_EQ(With({1.f, 2.f, 3.f}, {}, 5.f), engine::Vec3(1.f, 5.f, 3.f));
    EXPECT_EQ(Add({1.f, 2.f, 3.f}, 1.f, 1.f), engine::Vec3(2.f, 3.f, 3.f));
    // The distance is exactly 5 (3-4-5 triangle), so the limit itself counts as in range.
    EXPECT_TRUE(InRangeOf({0.f, 0.f, 0.f}, {3.f, 4.f, 0.f}, 5.f));
    EXPECT_FALSE(InRangeOf({0.f, 0.f, 0.f}, {3.f, 4.f, 0.f}, 4.99f));

    // Layer numbers wrap at 32: 33 tests bit 1, which is set, and 32 tests bit 0, which is not. A
    // bare shift of a 32-bit value by that much is undefined in C++.
    EXPECT_TRUE(LayerMaskExtensions::Contains(0b10u, 33));
    EXPECT_FALSE(LayerMaskExtensions::Contains(0b10u, 32));
}

TEST(KitExtensionsMaths, VectorsFromText) {
    EXPECT_EQ(Vector3Extensions::FromString("(1.5, -2, 3)"), engine::Vec3(1.5f, -2.f, 3.f));
    // Brackets are optional, exponents are read, and anything after the third component is
    // ignored.
    EXPECT_EQ(Vector3Extensions::FromString("0,0.25,1e2, 9"), engine::Vec3(0.f, 0.25f, 100.f));
    // In turn: too few components, a word, an empty component, and text left over after a number.
    for (const char* bad : {"(1, 2)", "(1, x, 3)", "(1,,3)", "(1,5 6,3)"})
        EXPECT_THROW((void)Vector3Extensions::FromString(bad), std::invalid_argument) << bad;
}

TEST(KitExtensionsMaths, CameraArithmetic) {
    EXPECT_EQ(CameraExtensions::ViewportToCanvas({0.5f, 0.5f}, {1920.f, 1080.f}), engine::Vec2(0.f, 0.f));
    // The viewport's centre is the canvas origin: (1 - 0.5) * 1920 = 960 and (0 - 0.5) * 1080 =
    // -540.
    EXPECT_EQ(CameraExtensions::ViewportToCanvas({1.f, 0.f}, {1920.f, 1080.f}), engine::Vec2(960.f, -540.f));
    engine::Vec2 extents = CameraExtensions::GetViewportExtentsWithMargin(1.f, 90.f, 2.f);
    // tan(90 / 2) = 1 gives extents of 2 by 1 at an aspect of 2; each then grows by 0.2, with no
    // margin passed in the call.
    EXPECT_NEAR(extents.x, 2.2f, 1e-5f);
    EXPECT_NEAR(extents.y, 1.2f, 1e-5f);
    EXPECT_NEAR(CameraExtensions::CalcVertivalFOV(90.f, 1.f), 90.f, 1e-4f);
    // tan(120 / 2) = sqrt(3), and dividing by the aspect of 3 gives tan(30), so the result is 60
    // degrees.
    EXPECT_NEAR(CameraExtensions::CalcVertivalFOV(120.f, 3.f),
                2.f * std::atan(std::sqrt(3.f) / 3.f) * engine::Rad2Deg, 1e-4f);
}

TEST(KitExtensionsLists, ShuffleKeepsTheElementsAndDrawsNothingForShortLists) {
    engine::Random rng(7), untouched(7);
    std::vector<int> none, one{5};
    ListExtensions::Shuffle(none, rng);
    ListExtensions::Shuffle(one, rng);
    EXPECT_EQ(one, std::vector<int>{5});
    // Both generators started from the same seed, so equal next numbers mean the two short
    // shuffles used none.
    EXPECT_EQ(rng.Next(), untouched.Next());  // no number was drawn

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int>& same = ListExtensions::Shuffle(many, rng);
    EXPECT_EQ(&same, &many);
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // A shuffle may legally return the original order, so this rests on the seed and on the draws
    // made so far; changing either can break it.
    EXPECT_NE(many, sorted);  // for this seed

    std::vector<int> three{1, 2, 3};
    ListExtensions::Swap(three, 0, 2);
    EXPECT_EQ(three, (std::vector<int>{3, 2, 1}));
    // The element type must be spelled out, since it can't be deduced from nullptr.
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty<int>(nullptr));
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(&none));
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&one));
}

/// Notes its object's name when destroyed.
class Farewell final : public engine::Component {
public:
    explicit Farewell(std::vector<std::string>& order) : order(order) {}

protected:
    void OnDestroy() override { order.push_back(GetObject().Name()); }

private:
    std::vector<std::string>& order;
};

TEST_F(KitExtensions, DestroyChildrenGoesFromTheLastChildAtTheEndOfTheFrame) {
    std::vector<std::string> order;
    engine::Object& list = world.ActiveScene().CreateObject("list");
    TransformExtensions::DestroyChildren(list);  // no children: nothing
    for (const char* name : {"first", "second", "third"}) list.CreateChild(name).Add<Farewell>(order);
    TransformExtensions::DestroyChildren(list);
    EXPECT_EQ(list.ChildCount(), 3u);  // still readable this frame
    Frame();
    EXPECT_EQ(list.ChildCount(), 0u);
    // The reversed order comes from marking the last child first; the frame then destroys them in
    // the order they were marked.
    EXPECT_EQ(order, (std::vector<std::string>{"third", "second", "first"}));
}

}  // namespace
}  // namespace Brindle
