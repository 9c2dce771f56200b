/*
 * Samples keyed animation and writes it into a skeleton's current pose. For bones and slot colors,
 * Apply has Sample find the surrounding keys, the earlier key's curve bends the time fraction
 * between them, and Blend mixes the result in. Attachments and draw order cannot be mixed, so they
 * switch at their keys. ResetKeyed returns what the animation keys to setup values, and
 * CollectEvents gathers the event keys of a time window.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton.h"

namespace engine {

float KeyCurve::Map(float s) const {
    switch (kind) {
        case KeyCurveKind::Linear:
            return s;
        case KeyCurveKind::Stepped:
            // A fraction of 0 holds the earlier key's value until the next key is reached.
            return 0.f;
        case KeyCurveKind::Bezier:
            break;
    }
    // x(t) grows monotonically with control points in [0, 1]: find t with Newton's steps from t = s,
    // which land in two or three where the curve's slope is fair, and by bisection where it is not.
    auto bez = [](float p1, float p2, float t) {
        float u = 1.f - t;
        return 3.f * u * u * t * p1 + 3.f * u * t * t * p2 + t * t * t;
    };
    auto slope = [](float p1, float p2, float t) {
        float u = 1.f - t;
        return 3.f * u * u * p1 + 6.f * u * t * (p2 - p1) + 3.f * t * t * (1.f - p2);
    };
    constexpr float Close = 1e-6f;  // of the time fraction: far under a frame of any key's segment
    // With c1 = (0, 0), c2 = (1, 0) and s = 0.5, x(0.5) is already 0.5, so the first pass returns
    // y(0.5) = 0.125.
    float t = s;
    for (int i = 0; i < 6; ++i) {
        float miss = bez(c1.x, c2.x, t) - s;
        if (std::abs(miss) < Close) return bez(c1.y, c2.y, t);
        float d = slope(c1.x, c2.x, t);
        // Dividing by a slope near zero would throw t far away, so a flat spot goes to bisection,
        // as does a step that leaves [0, 1].
        if (d < 1e-3f) break;
        t -= miss / d;
        if (t < 0.f || t > 1.f) break;
    }
    // Each pass halves the bracket, which works because x(t) never falls; 24 passes narrow it to
    // about 6e-8.
    float lo = 0.f, hi = 1.f;
    for (int i = 0; i < 24; ++i) {
        t = 0.5f * (lo + hi);
        if (bez(c1.x, c2.x, t) < s)
            lo = t;
        else
            hi = t;
    }
    return bez(c1.y, c2.y, t);
}

template <int N>
std::array<float, N> KeyTrack<N>::Sample(float time) const {
    if (keys.empty()) return {};
    // Times outside the keys hold the first or last value. These two returns also guarantee that
    // the search below has a key on both sides.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    // Of several keys at the same time, the last one is `from`. With linear keys of 10 at time 0
    // and 20 at time 2, time 0.5 gives f = 0.25 and a value of 12.5.
    const Key& from = *(next - 1);
    const Key& to = *next;
    float span = to.time - from.time;
    float f = span > 0.f ? from.curve.Map((time - from.time) / span) : 0.f;
    std::array<float, N> out;
    for (int i = 0; i < N; ++i) out[i] = from.value[i] + (to.value[i] - from.value[i]) * f;
    return out;
}

// Sample is defined in this source file, so the sizes used elsewhere must be instantiated here.
template struct KeyTrack<2>;
template struct KeyTrack<4>;

namespace {

/// The index of the last key at or before `time`, or -1.
int KeyIndex(const std::vector<float>& times, float time) {
    // For times 0, 1, 2 and time 1, the search stops at index 2 and the result is 1: a key counts
    // from its exact time.
    auto it = std::upper_bound(times.begin(), times.end(), time);
    return static_cast<int>(it - times.begin()) - 1;
}

// Setup mode adds the target's offset from setup to whatever is there, so several animations add
// up; the other mode moves the current value towards the target. With setup 10, value 20, target
// 30 and alpha 0.5, the first gives 30 and the second 25.
void Blend(float& value, float setup, float target, float alpha, MixMode mode) {
    if (mode == MixMode::Setup)
        value += (target - setup) * alpha;
    else
        value += (target - value) * alpha;
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float time, float alpha, MixMode mode, bool discrete) const {
    auto& bonesOut = skeleton.Bones();
    for (const auto& timeline : bones) {
        Bone& bone = bonesOut[static_cast<size_t>(timeline.bone)];
        const BoneData& setup = *bone.data;
        auto v = timeline.track.Sample(time);
        // Rotation and translation keys are offsets from setup and scale keys are factors: a setup
        // scale of 2 with a key of 1.5 targets 3. Slot color keys further down are absolute.
        switch (timeline.property) {
            case BoneProperty::Rotate:
                Blend(bone.rotation, setup.rotation, setup.rotation + v[0], alpha, mode);
                break;
            case BoneProperty::Translate:
                Blend(bone.position.x, setup.position.x, setup.position.x + v[0], alpha, mode);
                Blend(bone.position.y, setup.position.y, setup.position.y + v[1], alpha, mode);
                break;
            case BoneProperty::Scale:
                Blend(bone.scale.x, setup.scale.x, setup.scale.x * v[0], alpha, mode);
                Blend(bone.scale.y, setup.scale.y, setup.scale.y * v[1], alpha, mode);
                break;
        }
    }
    auto& slotsOut = skeleton.Slots();
    for (const auto& timeline : slotColors) {
        Slot& slot = slotsOut[static_cast<size_t>(timeline.slot)];
        const Color& setup = slot.data->color;
        auto v = timeline.track.Sample(time);
        Blend(slot.color.r, setup.r, v[0], alpha, mode);
        Blend(slot.color.g, setup.g, v[1], alpha, mode);
        Blend(slot.color.b, setup.b, v[2], alpha, mode);
        Blend(slot.color.a, setup.a, v[3], alpha, mode);
    }
    // From here on alpha and mode have no effect; a caller that passes false leaves attachments
    // and draw order as they are.
    if (!discrete) return;
    for (const auto& timeline : slotAttachments) {
        int k = KeyIndex(timeline.times, time);
        Slot& slot = slotsOut[static_cast<size_t>(timeline.slot)];
        if (k < 0) {
            // Before the first key the slot shows its setup attachment.
            const std::string& setup = slot.data->attachment;
            skeleton.SetSlotAttachment(slot, setup.empty() ? nullptr : &setup);
            continue;
        }
        const auto& name = timeline.names[static_cast<size_t>(k)];
        skeleton.SetSlotAttachment(slot, name ? &*name : nullptr);
    }
    if (!drawOrder.Empty()) {
        int k = KeyIndex(drawOrder.times, time);
        auto& order = skeleton.DrawOrder();
        // An empty order at a key stands for the setup order, in which slot i is drawn at place i.
        if (k < 0 || drawOrder.orders[static_cast<size_t>(k)].empty()) {
            for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        } else {
            order = drawOrder.orders[static_cast<size_t>(k)];
        }
    }
}

// Touches only the properties this animation has timelines for, whatever the time. It restores the
// setup base that Setup-mode blending adds its offsets to.
void Animation::ResetKeyed(Skeleton& skeleton) const {
    auto& bonesOut = skeleton.Bones();
    for (const auto& timeline : bones) {
        Bone& bone = bonesOut[static_cast<size_t>(timeline.bone)];
        switch (timeline.property) {
            case BoneProperty::Rotate:
                bone.rotation = bone.data->rotation;
                break;
            case BoneProperty::Translate:
                bone.position = bone.data->position;
                break;
            case BoneProperty::Scale:
                bone.scale = bone.data->scale;
                break;
        }
    }
    auto& slotsOut = skeleton.Slots();
    for (const auto& timeline : slotColors) {
        Slot& slot = slotsOut[static_cast<size_t>(timeline.slot)];
        slot.color = slot.data->color;
    }
    for (const auto& timeline : slotAttachments) {
        Slot& slot = slotsOut[static_cast<size_t>(timeline.slot)];
        const std::string& setup = slot.data->attachment;
        skeleton.SetSlotAttachment(slot, setup.empty() ? nullptr : &setup);
    }
    if (!drawOrder.Empty()) {
        auto& order = skeleton.DrawOrder();
        for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    }
}

// Takes events from `from` up to but not including `to`, so adjoining windows 0 to 0.5 and 0.5 to
// 1 report an event at 0.5 once, in the second; includeEnd adds one exactly at the end. The early
// break needs events sorted by time. Results are appended to `out` and point into this animation's
// own list.
void Animation::CollectEvents(float from, float to, bool includeEnd,
                              std::vector<const EventKey*>& out) const {
    for (const auto& e : events) {
        if (e.time < from) continue;
        if (e.time > to || (e.time == to && !includeEnd)) break;
        out.push_back(&e);
    }
}

}  // namespace engine
