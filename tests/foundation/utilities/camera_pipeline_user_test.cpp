/*
 * Runs frames with two cameras in the scene and logs which hook ran for which camera, so that a
 * whole frame can be compared as one ordered list of strings. The fixture makes the cameras "a"
 * and "b"; the tests then subscribe, run a frame and read the list, clearing it before a frame
 * that is judged by itself.
 */
#include "foundation/utilities/camera_pipeline_user.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "foundation/kit/kit_fixture.h"

namespace Lumiro::Utilites {
namespace {

class Hooks final : public CameraPipelineUser {
public:
    using CameraPipelineUser::CameraPipelineUser;
    using CameraPipelineUser::SubscribeOnPipelineEvents;
    using CameraPipelineUser::UnsubscribeFromPipelineEvents;
    std::vector<std::string> calls;
    // Makes the pre-render hook unsubscribe while the renderer is still calling the hooks.
    bool leaveInPreRender = false;

protected:
    void OnPreRenderCamera(engine::Camera& cam) override {
        calls.push_back("pre " + cam.GetObject().Name());
        if (leaveInPreRender) UnsubscribeFromPipelineEvents();
    }
    void OnPostRenderCamera(engine::Camera& cam) override {
        calls.push_back("post " + cam.GetObject().Name());
    }
};

struct CameraPipelineUserTest : Brindle::testing_support::EngineFixture {
    Hooks hooks{engine.GetRenderer()};
    CameraPipelineUserTest() {
        world.ActiveScene().CreateObject("a").Add<engine::Camera>();
        engine::Camera::Settings second;
        // The expected lists rely on this depth: it makes "b" render after "a", which keeps the
        // default.
        second.depth = 1;
        world.ActiveScene().CreateObject("b").Add<engine::Camera>(second);
    }
};

TEST_F(CameraPipelineUserTest, HooksRunAroundEveryCameraWhileSubscribed) {
    hooks.SubscribeOnPipelineEvents();
    // Subscribing twice must count once; a second registration would log eight entries instead of
    // four.
    hooks.SubscribeOnPipelineEvents();
    Frame();
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"pre a", "post a", "pre b", "post b"}));
    hooks.UnsubscribeFromPipelineEvents();
    hooks.calls.clear();
    Frame();
    EXPECT_TRUE(hooks.calls.empty());
}

TEST_F(CameraPipelineUserTest, LeavingFromInsideAHookAndAForgedFlag) {
    hooks.SubscribeOnPipelineEvents();
    hooks.leaveInPreRender = true;
    Frame();
    // Leaving takes effect at once: the "post a" of the same camera and both hooks of "b" are
    // already gone.
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"pre a"}));
    EXPECT_FALSE(hooks.IsSubscribedOnPipelineEvents);

    hooks.leaveInPreRender = false;
    hooks.SubscribeOnPipelineEvents();
    hooks.IsSubscribedOnPipelineEvents = false;
    hooks.UnsubscribeFromPipelineEvents();  // believes it is not subscribed: the hooks stay
    hooks.calls.clear();
    Frame();
    EXPECT_EQ(hooks.calls.size(), 4u);
}

}  // namespace
}  // namespace Lumiro::Utilites
