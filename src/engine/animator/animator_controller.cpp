/*
 * Holds the states, parameters and transitions that animators run, built up by chained Add calls
 * and searched by name. The Add calls check nothing, so parts may refer to each other in any order
 * until Validate, which the Animator constructor runs, tests the whole. Animators copy the
 * parameters and keep pointers to states and transitions, so a controller should be complete
 * before one is built on it.
 */
#include "engine/animator/animator_controller.h"

#include <fmt/format.h>
#include <stdexcept>

namespace engine {

AnimatorController& AnimatorController::AddState(std::string name, AnimationClipRef clip, float speed) {
    states.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

AnimatorController& AnimatorController::AddParameter(std::string name, AnimatorParameterType type,
                                                     float defaultValue) {
    // One float serves every type: a default of 1 starts a Bool as true.
    parameters.push_back({std::move(name), type, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    // The order of adding is the priority: an animator takes the first transition in the list that
    // holds.
    transitions.push_back(std::move(transition));
    return *this;
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// Clips are reachable only through the states that use them; states without a clip are passed
// over.
AnimationClipRef AnimatorController::FindClip(std::string_view clipName) const {
    for (const auto& s : states)
        if (s.clip && s.clip->name == clipName) return s.clip;
    return nullptr;
}

// With no name set, the first state added is the default. A name that matches no state gives null,
// which Validate rejects.
const AnimatorState* AnimatorController::DefaultState() const {
    if (defaultState.empty()) return states.empty() ? nullptr : &states.front();
    return FindState(defaultState);
}

void AnimatorController::Validate() const {
    if (states.empty()) throw std::invalid_argument("an animator controller needs at least one state");
    // FindState returns the first match, so a second state of the same name could never be
    // reached.
    for (size_t i = 0; i < states.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (states[i].name == states[j].name)
                throw std::invalid_argument(fmt::format("two states named \"{}\"", states[i].name));
    if (!DefaultState())
        throw std::invalid_argument(fmt::format("no state named \"{}\" to start in", defaultState));
    for (const auto& t : transitions) {
        std::string what =
            fmt::format("transition from \"{}\" to \"{}\"", t.from.empty() ? "any state" : t.from, t.to);
        if (!t.from.empty() && !FindState(t.from))
            throw std::invalid_argument(fmt::format("{}: no state named \"{}\"", what, t.from));
        if (!FindState(t.to))
            throw std::invalid_argument(fmt::format("{}: no state named \"{}\"", what, t.to));
        // With neither, the transition would hold on every update.
        if (t.conditions.empty() && !t.exitTime)
            throw std::invalid_argument(fmt::format("{}: needs a condition or an exit time", what));
        for (const auto& c : t.conditions) {
            const AnimatorParameter* p = FindParameter(c.parameter);
            if (!p)
                throw std::invalid_argument(fmt::format("{}: no parameter named \"{}\"", what, c.parameter));
            // Flags take If or IfNot and numbers take the comparing modes, so Greater on a Bool is
            // refused. A Trigger takes only If, as IfNot would hold whenever it is not set.
            bool flag = p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger;
            bool flagMode = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
            if (flag != flagMode ||
                (p->type == AnimatorParameterType::Trigger && c.mode == ConditionMode::IfNot))
                throw std::invalid_argument(
                    fmt::format("{}: the condition does not fit the parameter \"{}\"", what, c.parameter));
        }
    }
}

}  // namespace engine
