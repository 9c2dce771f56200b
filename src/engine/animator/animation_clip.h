#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/curve.h"

namespace engine {

/// Keyframed values of one property of one object, as a curve.
struct ClipFloatChannel {
    std::string path;      ///< Object below the animator's, by names separated by '/'; "" is its own.
    std::string property;  ///< "position.x", "rotation", "scale.y", "color.a", ... (see Animator).
    Curve curve;
};

/// Keys held until the next key, for properties that do not blend (flags, picture names).
template <class T>
struct ClipStepChannel {
    std::string path;
    std::string property;
    std::vector<std::pair<float, T>> keys;  ///< By time.

    /// The value of the last key at or before `time`; the first key's before it. Keys must not be empty.
    [[nodiscard]] const T& Sample(float time) const;
};

using ClipBoolChannel = ClipStepChannel<bool>;
using ClipTextChannel = ClipStepChannel<std::string>;

/// A call keyed at a time: the animator hands it to the components of its object that receive
/// animation events ("Shoot", "PlaySound" with "door_open").
struct ClipEvent {
    float time = 0.f;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0.f;
    int intParameter = 0;
};

/// A keyed clip of an object and its children: curves of numbers, stepped flags and texts, and events.
/// Built in C++ with the chained calls below or read from JSON (animator_json.h).
///
///     auto open = std::make_shared<AnimationClip>("open");
///     open->Linear("Lid", "rotation", {{0.f, 0.f}, {0.3f, 80.f}})
///          .Steps("", "collider.enabled", {{0.f, true}, {0.2f, false}})
///          .Event(0.3f, "PlaySound", "lid");
class AnimationClip {
public:
    explicit AnimationClip(std::string name, float length = 0.f, bool loop = false);

    std::string name;
    /// Seconds; grows to the last key as keys are added.
    float length = 0.f;
    bool loop = false;
    std::vector<ClipFloatChannel> floats;
    std::vector<ClipBoolChannel> bools;
    std::vector<ClipTextChannel> texts;
    std::vector<ClipEvent> events;  ///< Sorted by time.

    /// A curve as given.
    AnimationClip& Curve(std::string path, std::string property, engine::Curve curve);
    /// Straight lines between (time, value) keys.
    AnimationClip& Linear(std::string path, std::string property,
                          std::initializer_list<std::pair<float, float>> keys);
    /// Eased between keys (flat at each key).
    AnimationClip& Smooth(std::string path, std::string property,
                          std::initializer_list<std::pair<float, float>> keys);
    /// Flags that hold from each key on ("active", "collider.enabled").
    AnimationClip& Steps(std::string path, std::string property,
                         std::initializer_list<std::pair<float, bool>> keys);
    /// Texts that hold from each key on ("sprite").
    AnimationClip& Steps(std::string path, std::string property,
                         std::initializer_list<std::pair<float, std::string>> keys);
    AnimationClip& Event(float time, std::string function, std::string stringParameter = {},
                         float floatParameter = 0.f, int intParameter = 0);

    /// Appends the events at times in [from, to), or [from, to] with `includeEnd`.
    void CollectEvents(float from, float to, bool includeEnd, std::vector<const ClipEvent*>& out) const;
    /// Makes `length` cover every key and sorts events (the chained calls do it as they go).
    void Settle();
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace engine
