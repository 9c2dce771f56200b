#pragma once

#include <string_view>

namespace engine {
class Animator;
}

namespace Lumiro::Utilites {

/// Bool parameters and clip lengths of an animator. The animator keys its parameters by name, so
/// `animHash` is the parameter's name; an unknown one is logged by the animator and reads false.
class AnimatorHelpUtility {
public:
    /// Sets the bool to true, writing only when it reads false (a write would be seen by the animator's
    /// transitions as a new value in the same frame).
    static void EnableBoolAnimation(std::string_view animHash, engine::Animator& animator);
    /// Sets the bool to false, writing only when it reads true.
    static void DisableBoolAnimation(std::string_view animHash, engine::Animator& animator);
    [[nodiscard]] static bool IsBoolAnimActive(std::string_view animHash, const engine::Animator& animator);
    /// Seconds of the first clip of the animator's controller named exactly `animName`; 0 when none.
    [[nodiscard]] static float GetAnimationDuration(const engine::Animator& animator,
                                                    std::string_view animName);
};

}  // namespace Lumiro::Utilites
