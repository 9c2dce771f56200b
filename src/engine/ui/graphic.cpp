/*
 * Gives a graphic its RectTransform: OnCreate adds a missing one, and Rect adds it on demand, so
 * callers get a reference without checking.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform& Graphic::Rect() const {
    auto* r = GetObject().Get<RectTransform>();
    if (!r) return GetObject().Add<RectTransform>();
    return *r;
}

void Graphic::OnCreate() {
    if (!GetObject().Get<RectTransform>()) GetObject().Add<RectTransform>();
}

}  // namespace engine
