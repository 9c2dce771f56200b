#include "foundation/kit/input/input_service.h"

#include <gtest/gtest.h>

#include "kit_fixture.h"

namespace Brindle {
namespace {

struct Actions {
    void Enable() { enabled = true; }
    void Disable() { enabled = false; }
    bool enabled = false;
};

class GameInputService final : public InputService<Actions> {
public:
    explicit GameInputService(engine::Engine& engine) : InputService(engine, "GameInputService") {}
};

/// Reads the engine's input.
struct KeyActions {
    explicit KeyActions(engine::Input& input) : input(&input) {}
    void Enable() {}
    void Disable() {}
    engine::Input* input;
};

using InputServiceTest = testing_support::EngineFixture;

TEST_F(InputServiceTest, StartEnablesAndShutdownDisablesTheSameCollection) {
    GameInputService input(engine);
    EXPECT_THROW(input.Enable(), std::logic_error);
    ASSERT_TRUE(RunToEnd(input.InitializeAsync(), 1));
    EXPECT_TRUE(input.IsInitialized());
    Actions* actions = &input.Actions();
    EXPECT_TRUE(actions->enabled);
    input.Disable();
    EXPECT_FALSE(actions->enabled);
    input.Enable();
    EXPECT_EQ(&input.Actions(), actions);
    EXPECT_TRUE(actions->enabled);
    ASSERT_TRUE(RunToEnd(input.ShutdownAsync(), 1));
    EXPECT_EQ(&input.Actions(), actions);
    EXPECT_FALSE(actions->enabled);
    EXPECT_TRUE(input.IsInitialized());
}

TEST_F(InputServiceTest, ACollectionThatTakesTheEnginesInputGetsIt) {
    InputService<KeyActions> input(engine, "KeyInput");
    ASSERT_TRUE(RunToEnd(input.InitializeAsync(), 1));
    EXPECT_EQ(input.Actions().input, &engine.GetInput());
}

}  // namespace
}  // namespace Brindle
