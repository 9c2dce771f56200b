#pragma once

#include "engine/core/signal.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace Lumiro::Utilites {

/// Base of things that act just before and just after each camera draws (a camera shake moves the
/// camera in the first and puts it back in the second). Both hooks run for every camera that draws,
/// once per camera per frame; a derived class filters by camera. Subscribing twice registers once,
/// and unsubscribing from inside a hook lets the current call finish. The subscription also ends with
/// the object. The renderer must outlive it.
class CameraPipelineUser {
public:
    explicit CameraPipelineUser(engine::Renderer& renderer) : renderer(renderer) {}
    virtual ~CameraPipelineUser() = default;
    CameraPipelineUser(const CameraPipelineUser&) = delete;
    CameraPipelineUser& operator=(const CameraPipelineUser&) = delete;

    /// Whether the hooks are registered. Writing it by hand only changes what the next Subscribe or
    /// Unsubscribe believes.
    bool IsSubscribedOnPipelineEvents = false;

protected:
    virtual void OnPostRenderCamera(engine::Camera& /*cam*/) {}
    virtual void OnPreRenderCamera(engine::Camera& /*cam*/) {}

    /// Registers both hooks with the renderer's per-camera begin and end signals; nothing when subscribed.
    void SubscribeOnPipelineEvents();
    /// Removes them; nothing when not subscribed.
    void UnsubscribeFromPipelineEvents();

private:
    engine::Renderer& renderer;
    engine::ScopedConnection preRender;
    engine::ScopedConnection postRender;
};

}  // namespace Lumiro::Utilites
