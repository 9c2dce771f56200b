/*
 * Writes a clamped alpha into a skeleton's colour, looking the skeleton up on the object when none
 * was given.
 */
#include "gameplay/objects/effects/spine_transparency.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_animation.h"

namespace Lumiro {

SpineTransparency::SpineTransparency(Settings settings, engine::SkeletonAnimation* skeletonAnimation)
    : settings(settings), skeletonAnimation(skeletonAnimation) {}

void SpineTransparency::OnStart() {
    if (!skeletonAnimation) skeletonAnimation = GetObject().Get<engine::SkeletonAnimation>();
    if (skeletonAnimation) SetTransparency(settings.alpha);
}

// Does nothing until a skeleton is known; a value set before start is replaced by the configured
// alpha when OnStart runs.
void SpineTransparency::SetTransparency(float newAlpha) {
    if (!skeletonAnimation) return;
    skeletonAnimation->GetSkeleton().color.a = std::clamp(newAlpha, 0.f, 1.f);
}

}  // namespace Lumiro
