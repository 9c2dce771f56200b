/*
 * Forwards to an animator's bool parameters and clip lengths, reading a bool before changing it.
 */
#include "foundation/utilities/animation/animator_help_utility.h"

#include "engine/animator/animator.h"

namespace Lumiro::Utilites {

void AnimatorHelpUtility::EnableBoolAnimation(std::string_view animHash, engine::Animator& animator) {
    // A repeated call while the bool is already true stops at the read, so calling this every
    // frame writes once unless something else resets it.
    if (!animator.GetBool(animHash)) animator.SetBool(animHash, true);
}

void AnimatorHelpUtility::DisableBoolAnimation(std::string_view animHash, engine::Animator& animator) {
    if (animator.GetBool(animHash)) animator.SetBool(animHash, false);
}

bool AnimatorHelpUtility::IsBoolAnimActive(std::string_view animHash, const engine::Animator& animator) {
    return animator.GetBool(animHash);
}

float AnimatorHelpUtility::GetAnimationDuration(const engine::Animator& animator, std::string_view animName) {
    return animator.ClipLength(animName);
}

}  // namespace Lumiro::Utilites
