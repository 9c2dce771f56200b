/*
 * Starts one endless back-and-forth tween when the component starts; there is no work per frame.
 */
#include "gameplay/objects/effects/arrow_bounce.h"

#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tween.h"

namespace Lumiro {

void ArrowBounce::OnStart() {
    engine::Object& o = GetObject();
    startLocalPosition = o.LocalPosition();
    // The offset is in the parent's space: a half turn with distance 10 gives (-10, 0). It is
    // taken once, so turning the object later doesn't redirect the swing.
    moveDirection = engine::Rotate({1.f, 0.f}, o.LocalRotation()) * settings.moveDistance;
    engine::LocalMoveTo(o, startLocalPosition + engine::Vec3(moveDirection, 0.f), settings.moveSpeed)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetOwner(*this);
}

}  // namespace Lumiro
