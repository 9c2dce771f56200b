#pragma once

#include <string>

namespace engine {

class Animator;
class AnimationClip;

/// A keyed call as an animator raises it.
struct AnimationEvent {
    std::string function;
    std::string stringParameter;
    float floatParameter = 0.f;
    int intParameter = 0;
    float time = 0.f;                     ///< Its time in the clip, seconds.
    const AnimationClip* clip = nullptr;  ///< Valid while the event is handled.
    Animator* animator = nullptr;
};

/// Implemented by components that take keyed calls from the animator on their own object: the animator
/// calls OnAnimationEvent of each such component (enabled or not is the receiver's business) for every
/// event its clip passes.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
