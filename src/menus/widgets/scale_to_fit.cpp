/*
 * Scales an element evenly so that its design size fits its parent's rectangle, within set limits.
 */
#include "menus/widgets/scale_to_fit.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace Lumiro::UI {

void ScaleToFit::Apply() {
    auto* rect = GetObject().Get<engine::RectTransform>();
    engine::Object* parent = GetObject().Parent();
    auto* parentRect = parent ? parent->Get<engine::RectTransform>() : nullptr;
    if (!rect || !parentRect) return;
    engine::Vec2 own = rect->SizeDelta(), room = parentRect->Size();
    if (own.x <= 0.f || own.y <= 0.f || room.x <= 0.f || room.y <= 0.f) return;
    // The smaller ratio wins: 400 x 200 in 600 x 500 gives min(1.5, 2.5) = 1.5, which the default
    // maxScale cuts to 1.
    float scale = std::clamp(std::min(room.x / own.x, room.y / own.y), settings.minScale, settings.maxScale);
    if (GetObject().LocalScale() != engine::Vec2(scale)) GetObject().SetLocalScale(scale);
}

}  // namespace Lumiro::UI
