/*
 * Caches the masks' screen rectangles on enabling, then tests each new touch against them and
 * deactivates the target when none is held.
 */
#include "menus/controls/out_of_mask_state_disabler.h"

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/utilities/screen/input_utilities.h"
#include "foundation/utilities/screen/rect_transform_extensions.h"

namespace Lumiro::UI {

void OutOfMaskStateDisabler::OnEnable() {
    maskRects.clear();
    // The first mask's canvas converts all the masks, so without it the list stays empty and
    // OnUpdate does nothing.
    if (parts.masks.empty() || !parts.masks.front()) return;
    engine::Canvas* canvas = parts.masks.front()->GetCanvas();
    if (!canvas) return;
    // These are snapshots: a mask that moves later is still tested at its old place until the next
    // enabling.
    for (const auto& mask : parts.masks)
        if (mask) maskRects.push_back(Utilites::RectTransformExtensions::ToScreenRect(*mask, *canvas));
}

void OutOfMaskStateDisabler::OnUpdate() {
    if (maskRects.empty()) return;
    const engine::Input& input = GetEngine().GetInput();
    if (!Utilites::InputUtilities::IsTouchDown(input)) return;
    engine::Vec2 at{0.f};
    for (const engine::Rect& rect : maskRects)
        if (Utilites::InputUtilities::IsTouchHoldOverRect(input, rect, at)) return;
    if (parts.targetObject) parts.targetObject->SetActive(false);
}

}  // namespace Lumiro::UI
