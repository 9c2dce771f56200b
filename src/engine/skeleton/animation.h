#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Skeleton;

/// How a key moves to the next one.
enum class KeyCurveKind : std::uint8_t {
    Linear,
    Stepped,  ///< Holds the key's value until the next key.
    Bezier,   ///< A cubic through (0, 0), c1, c2, (1, 1) in the segment's time and value fractions.
};

struct KeyCurve {
    KeyCurveKind kind = KeyCurveKind::Linear;
    Vec2 c1{0.f};  ///< Bezier control points; x in [0, 1].
    Vec2 c2{1.f};

    /// The value fraction at time fraction `s` in [0, 1] of the segment.
    [[nodiscard]] float Map(float s) const;
};

/// Keys of N floats, sorted by time. Before the first key reads the first, after the last the last.
template <int N>
struct KeyTrack {
    struct Key {
        float time = 0.f;
        std::array<float, N> value{};
        KeyCurve curve;  ///< From this key to the next.
    };
    std::vector<Key> keys;

    [[nodiscard]] std::array<float, N> Sample(float time) const;
};

enum class BoneProperty : std::uint8_t {
    Rotate,     ///< Degrees added to the setup rotation (value[0]).
    Translate,  ///< World units added to the setup position.
    Scale,      ///< Factors multiplying the setup scale.
};

struct BoneTimeline {
    int bone = 0;
    BoneProperty property = BoneProperty::Rotate;
    KeyTrack<2> track;
};

/// The slot's colour (r, g, b, a), absolute.
struct SlotColorTimeline {
    int slot = 0;
    KeyTrack<4> track;
};

/// The slot's attachment name from each key on; an empty optional hides the slot.
struct SlotAttachmentTimeline {
    int slot = 0;
    std::vector<float> times;
    std::vector<std::optional<std::string>> names;
};

/// Draw orders from each key on; an empty order is the setup order.
struct DrawOrderTimeline {
    std::vector<float> times;
    std::vector<std::vector<int>> orders;  ///< Slot indices back to front.
    [[nodiscard]] bool Empty() const { return times.empty(); }
};

/// A keyed event: a name with the values given at the key (or the event's defaults).
struct EventKey {
    float time = 0.f;
    std::string name;
    int intValue = 0;
    float floatValue = 0.f;
    std::string stringValue;
};

/// How an animation's values meet the pose already there.
enum class MixMode : std::uint8_t {
    /// Values are taken as offsets from the setup pose and added, weighted: several animations of the
    /// lowest track sum to a cross-fade. The track resets what they key to the setup pose first.
    Setup,
    /// The pose moves toward the animation's values by the weight (layered tracks).
    Replace,
};

/// A named, keyed animation of one skeleton's data. Times are seconds from its start.
struct Animation {
    std::string name;
    float duration = 0.f;
    std::vector<BoneTimeline> bones;
    std::vector<SlotColorTimeline> slotColors;
    std::vector<SlotAttachmentTimeline> slotAttachments;
    DrawOrderTimeline drawOrder;
    std::vector<EventKey> events;  ///< Sorted by time.

    /// Poses the skeleton at `time` with weight `alpha`. Attachment and draw-order keys (which cannot
    /// blend) apply only when `discrete` is set.
    void Apply(Skeleton& skeleton, float time, float alpha, MixMode mode, bool discrete) const;
    /// Puts everything this animation keys back to the setup pose.
    void ResetKeyed(Skeleton& skeleton) const;
    /// Appends the events keyed at times in [from, to), or [from, to] with `includeEnd`.
    void CollectEvents(float from, float to, bool includeEnd, std::vector<const EventKey*>& out) const;
};

}  // namespace engine
