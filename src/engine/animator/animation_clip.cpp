/*
 * Builds keyframed clips and reads stepped values and events back out of them. The chained calls
 * append a channel or event and then run Settle, directly or through Curve, which restores time
 * order and stretches the length. Sample and CollectEvents rely on that order, so code that edits
 * the vectors directly must call Settle before reading.
 */
#include "engine/animator/animation_clip.h"

#include <algorithm>

namespace engine {

template <class T>
const T& ClipStepChannel<T>::Sample(float time) const {
    // Finds the first key later than `time`, so a key exactly at `time` already holds: with keys
    // at 0 and 0.2, sampling 0.2 gives the second.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const std::pair<float, T>& k) { return t < k.first; });
    return it == keys.begin() ? keys.front().second : (it - 1)->second;
}

// The template's body is visible only here, so another value type needs its own instantiation line
// to link.
template struct ClipStepChannel<bool>;
template struct ClipStepChannel<std::string>;

AnimationClip::AnimationClip(std::string clipName, float clipLength, bool looping)
    : name(std::move(clipName)), length(clipLength), loop(looping) {}

AnimationClip& AnimationClip::Curve(std::string path, std::string property, engine::Curve curve) {
    floats.push_back({std::move(path), std::move(property), std::move(curve)});
    Settle();
    return *this;
}

AnimationClip& AnimationClip::Linear(std::string path, std::string property,
                                     std::initializer_list<std::pair<float, float>> keys) {
    std::vector<CurveKey> list;
    const auto* k = keys.begin();
    for (size_t i = 0; i < keys.size(); ++i) {
        float in = 0.f, out = 0.f;
        // Keys are used in the order given, so list them by time. The floor avoids dividing by
        // zero when two share a time; (0, 0) to (0.3, 80) gives a slope of about 267.
        if (i > 0) in = (k[i].second - k[i - 1].second) / std::max(k[i].first - k[i - 1].first, 1e-6f);
        if (i + 1 < keys.size())
            out = (k[i + 1].second - k[i].second) / std::max(k[i + 1].first - k[i].first, 1e-6f);
        list.push_back({k[i].first, k[i].second, in, out});
    }
    return Curve(std::move(path), std::move(property), engine::Curve(std::move(list)));
}

AnimationClip& AnimationClip::Smooth(std::string path, std::string property,
                                     std::initializer_list<std::pair<float, float>> keys) {
    std::vector<CurveKey> list;
    for (const auto& [t, v] : keys) list.push_back({t, v, 0.f, 0.f});
    return Curve(std::move(path), std::move(property), engine::Curve(std::move(list)));
}

AnimationClip& AnimationClip::Steps(std::string path, std::string property,
                                    std::initializer_list<std::pair<float, bool>> keys) {
    bools.push_back({std::move(path), std::move(property), keys});
    Settle();
    return *this;
}

AnimationClip& AnimationClip::Steps(std::string path, std::string property,
                                    std::initializer_list<std::pair<float, std::string>> keys) {
    texts.push_back({std::move(path), std::move(property), keys});
    Settle();
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string function, std::string stringParameter,
                                    float floatParameter, int intParameter) {
    events.push_back({time, std::move(function), std::move(stringParameter), floatParameter, intParameter});
    Settle();
    return *this;
}

void AnimationClip::Settle() {
    // Length only grows, so a longer one passed to the constructor stays as trailing time.
    for (const auto& c : floats) length = std::max(length, c.curve.EndTime());
    auto sortKeys = [this](auto& channels) {
        for (auto& c : channels) {
            // Stability keeps keys of equal time in the order added, so Sample returns the last of
            // them.
            std::stable_sort(c.keys.begin(), c.keys.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            if (!c.keys.empty()) length = std::max(length, c.keys.back().first);
        }
    };
    sortKeys(bools);
    sortKeys(texts);
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    if (!events.empty()) length = std::max(length, events.back().time);
}

void AnimationClip::CollectEvents(float from, float to, bool includeEnd,
                                  std::vector<const ClipEvent*>& out) const {
    for (const auto& e : events) {
        if (e.time < from) continue;
        // Stopping early needs sorted events. Leaving out the end lets adjoining ranges share a
        // boundary: an event at 0.3 is skipped by [0, 0.3) and collected once by [0.3, 0.6).
        if (e.time > to || (e.time == to && !includeEnd)) break;
        // Points into `events`, so adding or sorting events afterwards makes collected pointers
        // unreliable.
        out.push_back(&e);
    }
}

}  // namespace engine
