#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator/animation_event_receiver.h"
#include "engine/animator/animator_controller.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class Object;
class Renderable;

struct AnimatorSettings {
    float speed = 1.f;          ///< Multiplies every state's speed.
    bool unscaledTime = false;  ///< Runs on real time (menus, pauses).
};

/// Runs a small state machine of keyed clips on its object and the objects below it.
///
/// Each frame (OnUpdate): the first transition whose conditions hold (and exit time, if any, is reached)
/// switches state, clearing the triggers it used; then the state's time advances by the frame's game
/// time times the speeds, the clip's events in between are raised, and the clip is sampled onto its
/// targets. A looping clip wraps; another holds its last values. An update from time a to b raises the
/// events keyed in [a, b), and those at the very end of a clip that does not loop once it gets there.
///
/// Properties an animator writes by itself: the target's local transform and state ("position.x",
/// "position.y", "position.z", "rotation" in degrees, "scale.x", "scale.y", "active"), the colour of its
/// renderer ("color.r", "color.g", "color.b", "color.a", "alpha") and the picture of its sprite renderer
/// ("sprite", a picture name). Anything else ("collider.enabled", a custom value) goes to a handler set
/// with SetFloatHandler, SetBoolHandler or SetTextHandler, which also take precedence over the built-in
/// ones. A property that nothing handles is logged once per clip and skipped.
///
/// Out of sight (every picture below its object, Renderable::InSight, is out of sight) an animator still
/// runs its states, times and events, and still writes flags, what handlers take and the transforms of
/// objects that carry more than pictures (a collider, say), but leaves the other built-in looks (colours,
/// pictures, transforms of pictures) as they are: it writes them again at the first update back in sight,
/// before it leaves a state and when it is disabled, with the values they would have had by then.
class Animator final : public Component {
public:
    using Settings = AnimatorSettings;
    using FloatHandler = std::function<void(Object& target, float value)>;
    using BoolHandler = std::function<void(Object& target, bool value)>;
    using TextHandler = std::function<void(Object& target, const std::string& value)>;

    /// Throws std::invalid_argument when the controller is null or does not validate.
    explicit Animator(AnimatorControllerRef controller, Settings settings = {});

    [[nodiscard]] const AnimatorController& Controller() const { return *controller; }

    /// Switches to a state at once, at a normalized time (0 the start, 1 the end of the first pass), and
    /// samples it. An unknown name logs an error and changes nothing.
    void Play(std::string_view stateName, float normalizedTime = 0.f);
    [[nodiscard]] bool HasState(std::string_view stateName) const { return controller->FindState(stateName); }
    /// The current state's name ("" before the animator has started).
    [[nodiscard]] const std::string& CurrentState() const;
    [[nodiscard]] bool IsInState(std::string_view stateName) const { return CurrentState() == stateName; }
    /// Seconds in the current state (times its speeds), not wrapped.
    [[nodiscard]] float StateTime() const { return stateTime; }
    /// State time over clip length: its whole part counts passes of a looping clip. 0 without a clip.
    [[nodiscard]] float NormalizedTime() const;
    /// Length in seconds of the current state's clip (0 without one).
    [[nodiscard]] float CurrentClipLength() const;
    /// Length in seconds of the first clip of the controller with that name; 0 when there is none.
    [[nodiscard]] float ClipLength(std::string_view clipName) const;

    /// Multiplies every state's speed (0 freezes the animator).
    void SetSpeed(float value) { settings.speed = value; }
    [[nodiscard]] float Speed() const { return settings.speed; }

    // Parameters; an unknown name or a wrong type logs an error (once per name) and reads false or 0.
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;

    void SetFloatHandler(std::string property, FloatHandler handler);
    void SetBoolHandler(std::string property, BoolHandler handler);
    void SetTextHandler(std::string property, TextHandler handler);

    /// Advances by `seconds` (OnUpdate does it with the frame's time).
    void Update(float seconds);

    /// Raised for every keyed event, after the receivers on the object.
    Signal<const AnimationEvent&> EventRaised;
    /// Raised with the new state's name on every change of state (also to the same state).
    Signal<const std::string&> StateEntered;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    struct Value {
        AnimatorParameterType type;
        float value;
    };
    Value* FindValue(std::string_view name, bool wantsFlag) const;
    void Enter(const AnimatorState& state, float time);
    bool TryTransition();
    static bool Holds(const AnimatorCondition& condition, const Value* parameter);
    void RaiseEvents(float from, float to);
    /// Which channels a sample writes: the built-in looks, the rest (flags, handlers), or both.
    enum class Part : std::uint8_t { Looks = 1, Rest = 2, All = 3 };
    void Sample(Part part = Part::All);
    void SampleAt(float time, Part part);
    /// Writes the looks an out-of-sight update left unwritten, as they were due then.
    void CatchUp();
    [[nodiscard]] bool OutOfSight();
    void Classify();
    Object* Target(size_t index, const std::string& path);
    void Unhandled(const std::string& property);

    AnimatorControllerRef controller;
    Settings settings;
    const AnimatorState* current = nullptr;
    float stateTime = 0.f;
    std::uint64_t entries = 0;  ///< Counts state entries, so a raise can tell that a receiver switched.
    bool endEventsRaised = false;
    mutable std::map<std::string, Value, std::less<>> values;
    mutable std::vector<std::string> reported;
    std::map<std::string, FloatHandler, std::less<>> floatHandlers;
    std::map<std::string, BoolHandler, std::less<>> boolHandlers;
    std::map<std::string, TextHandler, std::less<>> textHandlers;
    std::vector<Handle<Object>> targets;  ///< Per channel of the current clip: floats, bools, texts.
    /// What each channel of the current clip writes, in the order of `targets` (see Classify).
    std::vector<std::uint8_t> kinds;
    std::vector<bool> looks;  ///< Per channel: a look that may wait while out of sight.
    bool classified = false;
    bool hasRest = false;  ///< Some channel of the current clip is not a built-in look.
    /// The transitions that can leave `leavingFrom`, in list order, and the parameters their
    /// conditions read (from `firstValue` in `leavingValues`; null for an unknown one).
    struct Way {
        const AnimatorTransition* transition;
        size_t firstValue;
    };
    std::vector<Way> leaving;
    std::vector<Value*> leavingValues;
    const AnimatorState* leavingFrom = nullptr;
    /// The pictures below the object, found on entering a state; empty when any was missing.
    std::vector<Handle<Renderable>> pictures;
    bool picturesFound = false;
    /// The state time of the last sample whose looks were left unwritten out of sight.
    float lookTime = 0.f;
    bool looksBehind = false;
};

}  // namespace engine
