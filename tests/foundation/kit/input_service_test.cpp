#include "foundation/kit/input/input_service.h"

#include "engine/input/input.h"
#include "foundation/kit/input/input_action_map.h"

#include <gtest/gtest.h>

#include "kit_fixture.h"

namespace Brindle {
namespace {

// Enable and Disable are the whole interface these tests need from the collection.
struct Actions {
    void Enable() { enabled = true; }
    void Disable() { enabled = false; }
    bool enabled = false;
};

class GameInputService final : public InputService<Actions> {
public:
    explicit GameInputService(engine::Engine& engine) : InputService(engine, "GameInputService") {}
};

/// The game's actions, over the engine's input.
class KeyActions final : public InputActionMap {
public:
    // Unlike Actions, this type has no default constructor, so the service has to supply the
    // engine's input when it creates the collection.
    explicit KeyActions(engine::Input& input) : InputActionMap(input) {
        // Either key presses the action; the test below uses only W.
        AddButton("Jump", {"Space", "W"});
        AddValue("Move", "HorizontalFlat");
    }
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
    // Shutdown disables the actions but neither destroys the collection nor resets the initialized
    // state.
    EXPECT_TRUE(input.IsInitialized());
}

TEST_F(InputServiceTest, AnActionMapReadsTheEnginesKeysWhileEnabled) {
    InputService<KeyActions> input(engine, "KeyInput");
    ASSERT_TRUE(RunToEnd(input.InitializeAsync(), 1));
    KeyActions& actions = input.Actions();
    engine.GetInput().QueueKey("W", true);
    engine.GetInput().QueueKey("Left", true);
    // Queued keys reach the actions only when a frame runs.
    Frame();
    EXPECT_TRUE(actions.IsPressed("Jump"));
    EXPECT_TRUE(actions.WasPressedThisFrame("Jump"));
    EXPECT_FLOAT_EQ(actions.ReadValue("Move"), -1.f);
    // No release was queued, so the key is still held; only the "this frame" state ends.
    Frame();
    EXPECT_FALSE(actions.WasPressedThisFrame("Jump"));
    input.Disable();
    // W is still down here, so the neutral readings come from Disable alone.
    EXPECT_FALSE(actions.IsPressed("Jump"));
    EXPECT_FLOAT_EQ(actions.ReadValue("Move"), 0.f);
    EXPECT_THROW((void)actions.IsPressed("Dash"), std::invalid_argument);
}

}  // namespace
}  // namespace Brindle
