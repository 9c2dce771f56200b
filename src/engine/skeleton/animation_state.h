#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class Skeleton;

/// Cross-fade durations between animations of one skeleton's data.
class AnimationStateData {
public:
    explicit AnimationStateData(SkeletonDataRef data) : data(std::move(data)) {}

    [[nodiscard]] const SkeletonData& Data() const { return *data; }
    [[nodiscard]] const SkeletonDataRef& DataRef() const { return data; }

    /// Seconds of cross-fade between two animations that have no mix of their own; usually 0.1 to 0.3.
    float defaultMix = 0.f;
    /// The cross-fade when `to` replaces `from`; throws std::invalid_argument for an unknown name.
    void SetMix(std::string_view from, std::string_view to, float seconds);
    [[nodiscard]] float GetMix(const Animation& from, const Animation& to) const;

private:
    SkeletonDataRef data;
    std::map<std::pair<std::string, std::string>, float, std::less<>> mixes;
};

/// One animation playing (or queued) on a track. Returned by AnimationState::SetAnimation and
/// AddAnimation; fields may be changed right after, before the next Update. Kept alive by whoever holds
/// it; it stops being used by the state once it ended.
class TrackEntry {
public:
    [[nodiscard]] const Animation& GetAnimation() const { return *animation; }
    [[nodiscard]] const std::shared_ptr<const Animation>& AnimationRef() const { return animation; }
    [[nodiscard]] int TrackIndex() const { return trackIndex; }

    bool loop = false;
    /// Multiplies the state's time for this entry (1 plays at the authored speed).
    float timeScale = 1.f;
    /// Seconds over which this entry fades in over the one it replaces.
    float mixDuration = 0.f;
    /// Current entry: seconds before it starts. Queued: the previous entry's track time at which it
    /// becomes current.
    float delay = 0.f;
    /// Weight of the whole entry, 0 to 1 (a layered track at half strength: 0.5).
    float alpha = 1.f;

    /// Seconds this entry has played (times its time scale).
    [[nodiscard]] float TrackTime() const { return trackTime; }
    void SetTrackTime(float seconds) { trackTime = seconds; }
    /// The time within the animation: wrapped when looping, held at the end otherwise.
    [[nodiscard]] float AnimationTime() const;
    /// Whether it has played to its end at least once.
    [[nodiscard]] bool IsComplete() const { return trackTime >= animation->duration; }
    /// Seconds of the cross-fade so far.
    [[nodiscard]] float MixTime() const { return mixTime; }
    /// This entry's share in its track's cross-fade: mix time over mix duration, 1 when not mixing.
    [[nodiscard]] float MixWeight() const;
    /// The entry this one is fading in over, or null once the fade is done.
    [[nodiscard]] const std::shared_ptr<TrackEntry>& MixingFrom() const { return mixingFrom; }
    /// The entry queued after this one, or null.
    [[nodiscard]] const std::shared_ptr<TrackEntry>& Next() const { return next; }

    // Called with the state's signals of the same meaning, this entry's own first.
    std::function<void(TrackEntry&)> onStart, onInterrupt, onEnd, onComplete;
    std::function<void(TrackEntry&, const EventKey&)> onEvent;

private:
    friend class AnimationState;
    std::shared_ptr<const Animation> animation;
    int trackIndex = 0;
    float trackTime = 0.f;
    float mixTime = 0.f;
    bool completeFired = false;
    bool ended = false;
    std::shared_ptr<TrackEntry> mixingFrom;
    std::shared_ptr<TrackEntry> next;
};

using TrackEntryRef = std::shared_ptr<TrackEntry>;

/// Plays animations on numbered tracks and poses a skeleton from them. Track 0 is the base: what its
/// animations key is reset to the setup pose and then their values are summed by weight, so a
/// cross-fade from A to B at weight w poses exactly A + (B - A) w. Higher tracks are layered over it.
///
/// Setting an animation where one plays cross-fades for the entry's mixDuration (from the
/// AnimationStateData); attachments and draw order switch at the middle of the fade. Queued entries
/// start when their delay is reached. Keyed events, starts, interruptions, completions (each loop)
/// and ends are raised after the call that caused them, in order; listeners may set animations.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<AnimationStateData> data);
    explicit AnimationState(SkeletonDataRef data);

    [[nodiscard]] AnimationStateData& Data() { return *data; }
    /// Plays another skeleton's animations from now on: every track is cleared (their entries end).
    void SetData(std::shared_ptr<AnimationStateData> newData);

    /// Multiplies every track's time; 0 freezes the animation.
    float timeScale = 1.f;

    /// Replaces what the track plays (and drops what was queued). Throws std::invalid_argument for an
    /// animation the data does not have.
    TrackEntryRef SetAnimation(int track, std::string_view animationName, bool loop);
    TrackEntryRef SetAnimation(int track, std::shared_ptr<const Animation> animation, bool loop);
    /// Queues after the last entry of the track. `delay` > 0: seconds after that entry starts;
    /// `delay` <= 0: when it completes (its first loop), less the mix duration, plus `delay`.
    TrackEntryRef AddAnimation(int track, std::string_view animationName, bool loop, float delay);
    TrackEntryRef AddAnimation(int track, std::shared_ptr<const Animation> animation, bool loop, float delay);
    /// Fades the track out over `mixDuration` (to the setup pose on track 0).
    TrackEntryRef SetEmptyAnimation(int track, float mixDuration);
    TrackEntryRef AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();

    /// The entry playing on the track, or null.
    [[nodiscard]] TrackEntryRef GetCurrent(int track) const;
    [[nodiscard]] int TrackCount() const { return static_cast<int>(tracks.size()); }

    /// Advances every track by `seconds` (times timeScale): time, cross-fades, queue, events.
    void Update(float seconds);
    /// Poses the skeleton's bones and slots; the caller then updates its world transform. False when
    /// no track plays.
    bool Apply(Skeleton& skeleton) const;

    Signal<TrackEntry&> Started, Interrupted, Ended, Completed;
    Signal<TrackEntry&, const EventKey&> EventFired;

private:
    enum class Note { Start, Interrupt, End, Complete, Event };
    struct Pending {
        Note note;
        TrackEntryRef entry;
        EventKey event;
    };

    std::shared_ptr<const Animation> Find(std::string_view name) const;
    TrackEntryRef NewEntry(int track, std::shared_ptr<const Animation> animation, bool loop,
                           const TrackEntry* last);
    void SetCurrent(int track, const TrackEntryRef& entry);
    void Advance(const TrackEntryRef& entry, float seconds, bool fireEvents);
    void UpdateMixing(const TrackEntryRef& entry, float seconds);
    void EndChain(const TrackEntryRef& entry);
    void Queue(Note note, const TrackEntryRef& entry, const EventKey* event = nullptr);
    void Drain();
    void ApplyEntry(Skeleton& skeleton, const TrackEntry& entry, float alpha, int track, bool discrete) const;
    TrackEntryRef& Track(int track);

    std::shared_ptr<AnimationStateData> data;
    std::shared_ptr<const Animation> empty;
    std::vector<TrackEntryRef> tracks;
    std::vector<Pending> pending;
    mutable std::vector<std::shared_ptr<const Animation>> resetOnApply;
    bool draining = false;
};

}  // namespace engine
