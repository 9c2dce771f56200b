/*
 * Plays animations on numbered tracks, each holding one current entry with a chain of entries
 * fading out behind it (mixingFrom) and a queue ahead (next). Update moves time, cross-fades and
 * queue hand-overs forward; Apply turns the resulting times and weights into a pose without moving
 * time. State changes only append notes to a shared pending list, and Drain raises them once the
 * tracks are consistent again, so listeners can call back in. Entries that finish fading on track
 * 0 leave their animations in resetOnApply for the next Apply.
 */
#include "engine/skeleton/animation_state.h"

#include <cmath>
#include <stdexcept>

#include "engine/skeleton/skeleton.h"

namespace engine {

void AnimationStateData::SetMix(std::string_view from, std::string_view to, float seconds) {
    // Both names are checked before the map is touched, so a throw leaves the mixes as they were.
    for (std::string_view name : {from, to})
        if (!data->HasAnimation(name))
            throw std::invalid_argument(
                fmt::format("{}: there is no animation named \"{}\"", data->file, name));
    mixes[{std::string(from), std::string(to)}] = seconds;
}

float AnimationStateData::GetMix(const Animation& from, const Animation& to) const {
    // The pair is ordered: a mix from A to B says nothing about B to A, which gets defaultMix
    // unless set itself.
    auto it = mixes.find(std::pair<std::string, std::string>(from.name, to.name));
    return it == mixes.end() ? defaultMix : it->second;
}

// With a duration of 2 and a track time of 5, a looping entry reads 1 and a non-looping one holds
// at 2. The zero-duration case returns early because fmod by zero gives NaN.
float TrackEntry::AnimationTime() const {
    float duration = animation->duration;
    if (duration <= 0.f) return 0.f;
    if (loop) return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

// A mixTime of 0.05 over a mixDuration of 0.2 gives 0.25. A duration of zero or less counts as
// fully faded in, which also avoids the division.
float TrackEntry::MixWeight() const {
    if (!mixingFrom || mixDuration <= 0.f) return 1.f;
    return std::min(1.f, mixTime / mixDuration);
}

AnimationState::AnimationState(std::shared_ptr<AnimationStateData> stateData) : data(std::move(stateData)) {
    if (!data) throw std::invalid_argument("AnimationState needs its data");
    // A keyless animation of zero duration: fading to it lets the previous entry's weight fall
    // while adding nothing of its own.
    auto none = std::make_shared<Animation>();
    none->name = "<empty>";
    empty = std::move(none);
}

void AnimationState::SetData(std::shared_ptr<AnimationStateData> newData) {
    if (!newData) throw std::invalid_argument("AnimationState needs its data");
    // Ends the old entries through the normal path, so their End notes are queued before the data
    // changes. resetOnApply goes too, as its animations belong to the old skeleton data.
    ClearTracks();
    tracks.clear();
    resetOnApply.clear();
    data = std::move(newData);
}

AnimationState::AnimationState(SkeletonDataRef skeletonData)
    : AnimationState(std::make_shared<AnimationStateData>(std::move(skeletonData))) {}

std::shared_ptr<const Animation> AnimationState::Find(std::string_view name) const {
    auto found = data->Data().FindAnimation(name);
    if (!found)
        throw std::invalid_argument(
            fmt::format("{}: there is no animation named \"{}\"", data->Data().file, name));
    return found;
}

// Grows the list on demand, leaving null slots for tracks in between. Growing invalidates
// references returned earlier.
TrackEntryRef& AnimationState::Track(int track) {
    if (track < 0) throw std::invalid_argument("track index must not be negative");
    if (static_cast<size_t>(track) >= tracks.size()) tracks.resize(static_cast<size_t>(track) + 1);
    return tracks[static_cast<size_t>(track)];
}

TrackEntryRef AnimationState::NewEntry(int track, std::shared_ptr<const Animation> animation, bool loop,
                                       const TrackEntry* last) {
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = std::move(animation);
    entry->trackIndex = track;
    entry->loop = loop;
    if (last) entry->mixDuration = data->GetMix(*last->animation, *entry->animation);
    return entry;
}

TrackEntryRef AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    return SetAnimation(track, Find(animationName), loop);
}

TrackEntryRef AnimationState::SetAnimation(int track, std::shared_ptr<const Animation> animation, bool loop) {
    if (!animation) throw std::invalid_argument("SetAnimation needs an animation");
    TrackEntryRef& slot = Track(track);
    TrackEntryRef current = slot;
    // Cuts off the queue; the entry itself lives on as the new one's mixingFrom.
    if (current) current->next = nullptr;
    auto entry = NewEntry(track, std::move(animation), loop, current.get());
    SetCurrent(track, entry);
    Drain();
    return entry;
}

TrackEntryRef AnimationState::AddAnimation(int track, std::string_view animationName, bool loop,
                                           float delay) {
    return AddAnimation(track, Find(animationName), loop, delay);
}

TrackEntryRef AnimationState::AddAnimation(int track, std::shared_ptr<const Animation> animation, bool loop,
                                           float delay) {
    if (!animation) throw std::invalid_argument("AddAnimation needs an animation");
    TrackEntry* last = Track(track).get();
    while (last && last->next) last = last->next.get();
    auto entry = NewEntry(track, std::move(animation), loop, last);
    if (!last) {
        entry->delay = std::max(delay, 0.f);
        SetCurrent(track, entry);
        Drain();
        return entry;
    }
    // Converts a relative delay into the previous entry's track time. With a duration of 2, a
    // looping entry at track time 5 next completes at ceil(2.5) * 2 = 6, so a delay of 0 and a mix
    // of 0.2 give 5.8. The clamp keeps the result from going negative.
    if (delay <= 0.f) {
        float duration = last->animation->duration;
        float complete = duration;
        if (last->loop && duration > 0.f && last->trackTime >= duration)
            complete = std::ceil(last->trackTime / duration) * duration;
        delay = std::max(delay + complete - entry->mixDuration, 0.f);
    }
    entry->delay = delay;
    last->next = entry;
    return entry;
}

TrackEntryRef AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    auto entry = SetAnimation(track, empty, false);
    // Replaces the duration NewEntry took from the mix table.
    entry->mixDuration = mixDuration;
    return entry;
}

TrackEntryRef AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    if (delay <= 0.f) delay -= mixDuration;
    auto entry = AddAnimation(track, empty, false, delay);
    entry->mixDuration = mixDuration;
    return entry;
}

// Cuts without a fade. Nothing is put in resetOnApply, so the skeleton keeps the pose last applied
// to it until something else changes it.
void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks.size()) return;
    TrackEntryRef current = std::move(tracks[static_cast<size_t>(track)]);
    tracks[static_cast<size_t>(track)] = nullptr;
    if (current) {
        current->next = nullptr;
        EndChain(current);
    }
    Drain();
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < TrackCount(); ++i) ClearTrack(i);
}

TrackEntryRef AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks.size()) return nullptr;
    return tracks[static_cast<size_t>(track)];
}

// Makes the entry current and hangs the replaced one, with any fade it was still in, behind it.
// Interrupt is queued before Start. Callers must call Drain afterwards.
void AnimationState::SetCurrent(int track, const TrackEntryRef& entry) {
    TrackEntryRef& slot = Track(track);
    TrackEntryRef from = std::move(slot);
    slot = entry;
    if (from) {
        Queue(Note::Interrupt, from);
        entry->mixingFrom = std::move(from);
        entry->mixTime = 0.f;
    }
    Queue(Note::Start, entry);
}

void AnimationState::EndChain(const TrackEntryRef& entry) {
    for (TrackEntryRef e = entry; e; e = e->mixingFrom) {
        // The flag keeps End to one per entry. The pending note holds a reference, so the entry
        // outlives the unlinking below until its listeners have run.
        if (!e->ended) {
            e->ended = true;
            Queue(Note::End, e);
        }
    }
    // Drop the chain so finished entries are released.
    for (TrackEntryRef e = entry; e;) {
        TrackEntryRef from = std::move(e->mixingFrom);
        e->mixingFrom = nullptr;
        e = std::move(from);
    }
}

void AnimationState::Update(float seconds) {
    float delta = seconds * timeScale;
    for (size_t i = 0; i < tracks.size(); ++i) {
        TrackEntryRef current = tracks[i];
        if (!current) continue;
        float own = delta * current->timeScale;
        // Time left over after the delay runs out is played: a delay of 0.1 and a step of 0.25
        // leave 0.15.
        if (current->delay > 0.f) {
            current->delay -= own;
            if (current->delay > 0.f) continue;
            own = -current->delay;
            current->delay = 0.f;
        }
        if (TrackEntryRef next = current->next; next && current->trackTime + own >= next->delay) {
            // The queued entry takes over part way through this step.
            float before = std::max(next->delay - current->trackTime, 0.f);
            Advance(current, before, true);
            // The remainder is in the old entry's scaled time, so it is divided by that time scale
            // before the new one's is applied. From track time 1.9 with a step of 0.3 and a next
            // delay of 2, before is 0.1 and after is 0.2; at time scales 2 and 1 the new entry
            // advances 0.1. UpdateMixing then gives the old entry its remaining 0.2.
            float after = own - before;
            current->next = nullptr;
            // Once current, delay means a countdown to the start, so the queue time must not
            // remain in it.
            next->delay = 0.f;
            SetCurrent(static_cast<int>(i), next);
            Advance(next, current->timeScale != 0.f ? after / current->timeScale * next->timeScale : 0.f,
                    true);
            UpdateMixing(next, current->timeScale != 0.f ? after / current->timeScale : 0.f);
            continue;
        }
        Advance(current, own, true);
        UpdateMixing(current, delta);
    }
    Drain();
}

// Works from the oldest fade to the newest. Faded entries keep playing at their own time scale but
// raise no events or completions. When a fade finishes, everything behind it ends as well, even
// fades still under way.
void AnimationState::UpdateMixing(const TrackEntryRef& entry, float seconds) {
    TrackEntryRef from = entry->mixingFrom;
    if (!from) return;
    UpdateMixing(from, seconds);
    Advance(from, seconds * from->timeScale, false);
    entry->mixTime += seconds;
    if (entry->mixTime >= entry->mixDuration) {
        // What only the faded-out entries keyed goes back to the setup pose at the next Apply.
        if (entry->trackIndex == 0)
            for (const TrackEntry* e = from.get(); e; e = e->mixingFrom.get())
                resetOnApply.push_back(e->animation);
        EndChain(from);
        entry->mixingFrom = nullptr;
    }
}

void AnimationState::Advance(const TrackEntryRef& entry, float seconds, bool fireEvents) {
    float before = entry->trackTime;
    float after = before + std::max(seconds, 0.f);
    entry->trackTime = after;
    const Animation& animation = *entry->animation;
    float duration = animation.duration;
    if (!fireEvents) return;
    std::vector<const EventKey*> events;
    bool completed = false;  // non-looping entries complete once, at their end
    if (!entry->loop || duration <= 0.f) {
        float from = std::min(before, duration), to = std::min(after, duration);
        if (!entry->completeFired && after >= duration) completed = true;
        // The end is included only on completion, so a key exactly at the duration fires then.
        // This also covers a zero duration, where from equals to.
        if (to > from || completed) animation.CollectEvents(from, to, completed, events);
    } else {
        // Walk loop by loop; a step of many loops only replays the last two.
        double loops = std::floor(before / duration);
        double lastLoop = std::floor(after / duration);
        // With a duration of 1, a step from 0.8 to 5.3 starts again at 4: it covers 4 to 5 and 5
        // to 5.3, and raises one Complete.
        if (lastLoop - loops > 2.0) loops = lastLoop - 1.0;
        double t = std::max<double>(before, loops * duration);
        while (t < after) {
            double loopStart = std::floor(t / duration) * duration;
            double end = std::min<double>(after, loopStart + duration);
            animation.CollectEvents(static_cast<float>(t - loopStart), static_cast<float>(end - loopStart),
                                    false, events);
            for (const EventKey* e : events) Queue(Note::Event, entry, e);
            events.clear();
            t = end;
            if (end >= loopStart + duration) {
                entry->completeFired = true;
                Queue(Note::Complete, entry);
            }
        }
        return;
    }
    for (const EventKey* e : events) Queue(Note::Event, entry, e);
    if (completed) {
        entry->completeFired = true;
        Queue(Note::Complete, entry);
    }
}

void AnimationState::Queue(Note note, const TrackEntryRef& entry, const EventKey* event) {
    // Copies the key, so the note does not depend on the animation's event storage.
    pending.push_back({note, entry, event ? *event : EventKey{}});
}

void AnimationState::Drain() {
    // A nested call from a listener returns here; the outer loop reaches whatever it queued.
    if (draining) return;
    draining = true;
    // Listeners may queue more; the list is read by index as it grows.
    for (size_t i = 0; i < pending.size(); ++i) {
        // A copy, because a listener that queues more may reallocate the list.
        Pending p = pending[i];
        TrackEntry& e = *p.entry;
        switch (p.note) {
            case Note::Start:
                if (e.onStart) e.onStart(e);
                Started.Raise(e);
                break;
            case Note::Interrupt:
                if (e.onInterrupt) e.onInterrupt(e);
                Interrupted.Raise(e);
                break;
            case Note::End:
                if (e.onEnd) e.onEnd(e);
                Ended.Raise(e);
                break;
            case Note::Complete:
                if (e.onComplete) e.onComplete(e);
                Completed.Raise(e);
                break;
            case Note::Event:
                if (e.onEvent) e.onEvent(e, p.event);
                EventFired.Raise(e, p.event);
                break;
        }
    }
    pending.clear();
    draining = false;
}

bool AnimationState::Apply(Skeleton& skeleton) const {
    bool applied = false;
    for (const auto& animation : resetOnApply) animation->ResetKeyed(skeleton);
    resetOnApply.clear();
    for (size_t i = 0; i < tracks.size(); ++i) {
        const TrackEntryRef& current = tracks[i];
        if (!current || current->delay > 0.f) continue;
        // Setup mode adds offsets, so the whole chain must be reset before any of it is applied;
        // otherwise values would pile up from one Apply to the next.
        if (i == 0)
            for (const TrackEntry* e = current.get(); e; e = e->mixingFrom.get())
                e->animation->ResetKeyed(skeleton);
        ApplyEntry(skeleton, *current, current->alpha, static_cast<int>(i), true);
        applied = true;
    }
    return applied;
}

void AnimationState::ApplyEntry(Skeleton& skeleton, const TrackEntry& entry, float alpha, int track,
                                bool discrete) const {
    MixMode mode = track == 0 ? MixMode::Setup : MixMode::Replace;
    float w = entry.MixWeight();
    if (entry.mixingFrom) {
        float fromAlpha = mode == MixMode::Setup ? alpha * (1.f - w) : alpha;
        // Exactly one entry in the chain gets the discrete keys: the newer from w 0.5 on, until
        // then one behind it.
        ApplyEntry(skeleton, *entry.mixingFrom, fromAlpha, track, discrete && w < 0.5f);
    }
    entry.animation->Apply(skeleton, entry.AnimationTime(), alpha * w, mode, discrete && w >= 0.5f);
}

}  // namespace engine
