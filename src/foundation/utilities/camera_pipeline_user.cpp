/*
 * Connects and disconnects an object's two per-camera hooks, with one flag guarding against
 * repeated calls.
 */
#include "foundation/utilities/camera_pipeline_user.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Lumiro::Utilites {

void CameraPipelineUser::SubscribeOnPipelineEvents() {
    if (IsSubscribedOnPipelineEvents) return;
    IsSubscribedOnPipelineEvents = true;
    // The lambdas capture this, so the connections are kept in ScopedConnection members that end
    // with the object.
    preRender =
        renderer.BeginCameraRendering.Connect([this](engine::Camera& cam) { OnPreRenderCamera(cam); });
    postRender =
        renderer.EndCameraRendering.Connect([this](engine::Camera& cam) { OnPostRenderCamera(cam); });
}

void CameraPipelineUser::UnsubscribeFromPipelineEvents() {
    if (!IsSubscribedOnPipelineEvents) return;
    IsSubscribedOnPipelineEvents = false;
    preRender.Disconnect();
    postRender.Disconnect();
}

}  // namespace Lumiro::Utilites
