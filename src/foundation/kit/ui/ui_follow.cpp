/*
 * Moves an interface element along with a world object. OnStart fills the references the settings
 * left empty; OnLateUpdate then converts world position to viewport and viewport to canvas
 * position, after the frame's updates have moved the target.
 */
#include "foundation/kit/ui/ui_follow.h"

#include "engine/host/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/extensions/camera_extensions.h"

namespace Brindle {

void UIFollow::OnStart() {
    if (!settings.mainCamera) settings.mainCamera = GetEngine().GetRenderer().MainCamera();
    if (!settings.canvasRect) {
        // The search starts at the parent, so an element without one gets no canvas here and stays
        // put.
        engine::Object* parent = GetObject().Parent();
        if (engine::Canvas* canvas = parent ? parent->GetInParent<engine::Canvas>() : nullptr)
            settings.canvasRect = canvas->GetObject().Get<engine::RectTransform>();
    }
    rectTransform = GetObject().Get<engine::RectTransform>();
}

void UIFollow::OnLateUpdate() {
    engine::Object* target = settings.objectToFollow.Get();
    engine::Camera* camera = settings.mainCamera.Get();
    engine::RectTransform* canvas = settings.canvasRect.Get();
    engine::RectTransform* rect = rectTransform.Get();
    if (!target || !camera || !canvas || !rect) return;
    engine::Vec3 p = target->Position() + settings.offset;
    // Only x and y go into the projection, so the offset's z has no effect.
    engine::Vec2 viewport = camera->WorldToViewport(engine::Vec2(p));
    rect->SetAnchoredPosition(CameraExtensions::ViewportToCanvas(viewport, canvas->Size()));
}

}  // namespace Brindle
