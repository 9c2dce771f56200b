#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator/animation_clip.h"

namespace engine {

enum class AnimatorParameterType : std::uint8_t {
    Bool,
    Trigger,  ///< A bool that a transition using it clears.
    Float,
    Int,
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.f;  ///< Bools and triggers: non-zero is set.
};

enum class ConditionMode : std::uint8_t {
    If,     ///< A bool or trigger is set.
    IfNot,  ///< A bool is clear.
    Greater,
    Less,
    Equals,
    NotEqual,
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.f;
};

/// A way from one state (or from any state, with `from` empty) to another. It is taken when every
/// condition holds and, with an exit time, once the state's normalized time has reached it. At least
/// one of the two is required. Transitions are tried in list order, one per update.
struct AnimatorTransition {
    std::string from;  ///< "" for any state.
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;     ///< Normalized time of `from`: 1 is the end of its first pass.
    bool canTransitionToSelf = false;  ///< For transitions from any state into the current one.
};

struct AnimatorState {
    std::string name;
    AnimationClipRef clip;  ///< Null: a state that animates nothing (it still has a time).
    float speed = 1.f;
};

/// The states, parameters and transitions an Animator runs; shared by every animator made from it.
/// Build it in C++ and call Validate, or read it from JSON (animator_json.h), which validates.
class AnimatorController {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  ///< "" for the first state.

    AnimatorController& AddState(std::string name, AnimationClipRef clip, float speed = 1.f);
    AnimatorController& AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.f);
    AnimatorController& AddTransition(AnimatorTransition transition);

    [[nodiscard]] const AnimatorState* FindState(std::string_view name) const;
    [[nodiscard]] const AnimatorParameter* FindParameter(std::string_view name) const;
    /// The first state's clip of that name, or null.
    [[nodiscard]] AnimationClipRef FindClip(std::string_view clipName) const;
    [[nodiscard]] const AnimatorState* DefaultState() const;

    /// Throws std::invalid_argument naming the first unknown state or parameter, a condition that does
    /// not fit its parameter's type, or a transition without conditions or exit time.
    void Validate() const;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace engine
