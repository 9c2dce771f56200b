/*
 * Plays tweens and callbacks along one timeline. The Sequence methods build it by adding entries,
 * kept sorted by start time, and can do so only until it begins or ends. The state then moves
 * through time in Seek, which cuts each move at the entries' borders and hands the pieces to
 * SeekPart. The sequence positions its parts, and settles, resets and releases them along with
 * itself.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace detail {

void SequenceState::Add(double at, std::shared_ptr<TweenState> tween, std::function<void()> callback) {
    // Entries of equal time stay in the order they were added, so in forward play a callback
    // appended before a tween at the same moment runs first.
    auto place = std::upper_bound(entries.begin(), entries.end(), at,
                                  [](double t, const Entry& e) { return t < e.at; });
    double end = at + (tween ? tween->Span() : 0.0);
    entries.insert(place, Entry{at, std::move(tween), std::move(callback)});
    duration = std::max(duration, end);
}

bool SequenceState::LinksAlive() const {
    if (!TweenState::LinksAlive()) return false;
    return std::all_of(entries.begin(), entries.end(),
                       [](const Entry& e) { return !e.tween || e.tween->LinksAlive(); });
}

void SequenceState::Finish(bool completed) {
    if (!Active()) return;
    TweenState::Finish(completed);
    for (auto& e : entries)
        if (e.tween) e.tween->Settle(completed);
}

void SequenceState::Settle(bool completed) {
    if (!Active()) return;
    TweenState::Settle(completed);
    for (auto& e : entries)
        if (e.tween) e.tween->Settle(completed);
}

void SequenceState::Release() {
    TweenState::Release();
    for (auto& e : entries) {
        e.callback = {};
        if (e.tween) e.tween->Release();
    }
}

void SequenceState::ResetToStart() {
    if (!begun) return;
    loop = 0;
    atEnd = false;
    endReported = false;
    Rewind();
    inner = -1.0;
}

double SequenceState::Warp(double t) const {
    // A negative time passes unchanged and so stays before a callback at 0, which SeekPart fires
    // going forward only when from lies below it. The clamp keeps easings that overshoot inside
    // the timeline.
    if (t < 0.0 || duration <= 0.0 || (!easeFunction && ease == Ease::Linear)) return t;
    return std::clamp(duration * Eased(static_cast<float>(t / duration)), 0.0, duration);
}

void SequenceState::Seek(double from, double to) {
    from = Warp(from);
    to = Warp(to);
    // A long move is cut where parts start and end, so that what happens in it happens in time order.
    bool forward = to >= from;
    // Going from 0 to 3 past a part that runs from 1 to 2 gives the pieces 0 to 1, 1 to 2 and 2 to
    // 3. An endless part has no end to cut at.
    std::vector<double> stops;
    auto consider = [&](double t) {
        if (forward ? (t > from && t < to) : (t < from && t > to)) stops.push_back(t);
    };
    for (const auto& e : entries) {
        consider(e.at);
        if (e.tween && e.tween->Finite()) consider(e.at + e.tween->Span());
    }
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    if (!forward) std::reverse(stops.begin(), stops.end());
    stops.push_back(to);
    double at = from;
    for (double stop : stops) {
        SeekPart(at, stop);
        if (!Active()) return;
        at = stop;
    }
}

void SequenceState::SeekPart(double from, double to) {
    bool forward = to >= from;
    double lo = std::min(from, to), hi = std::max(from, to);
    size_t count = entries.size();
    for (size_t k = 0; k < count; ++k) {
        // The list does not change once the sequence has begun, so references stay valid.
        Entry& e = entries[forward ? k : count - 1 - k];
        if (!e.tween) {
            // A piece leaves out its start and includes its end, so a callback at 1 fires once
            // over the pieces 0 to 1 and 1 to 2, and once on the way back.
            bool passed = forward ? (e.at > from && e.at <= to) : (e.at >= to && e.at < from);
            if (passed) Fire(e.callback, "sequence callback");
        } else {
            double span = e.tween->Span();
            if (e.at + span < lo || e.at > hi) continue;
            // A piece reaching beyond the part stops at the part's end: on a move to 3, a part at
            // 1 with span 1 goes to its time 1, not 2.
            e.tween->Goto(std::clamp(to - e.at, 0.0, span));
            e.tween->ReportEnd();
        }
        if (!Active()) return;
    }
}

void SequenceState::Rewind() {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->tween) it->tween->ResetToStart();
}

}  // namespace detail

detail::SequenceState* Sequence::Timeline() const {
    auto* s = static_cast<detail::SequenceState*>(state.get());
    if (!s) return nullptr;
    if (s->Begun() || !s->Active()) {
        Log::Error("A sequence cannot change once it has started; build it in the frame it is made");
        return nullptr;
    }
    return s;
}

void Sequence::Place(double at, const Tween& tween) {
    detail::SequenceState* s = Timeline();
    const auto& part = tween.State();
    if (!s || !part) return;
    if (part.get() == s || part->InSequence() || part->Begun() || !part->Active()) {
        Log::Error("A tween joins a sequence only once, before it has started, and not into itself");
        return;
    }
    if (!part->Finite()) {
        Log::Warning("An endless tween in a sequence plays once");
        // Set before Add, which needs a finite span to work out the duration.
        part->loops = 1;
    }
    part->parent = state;
    // Join starts its tween here. After tweens of 1 and 2 seconds are appended, a joined one of 3
    // seconds starts at 1 and brings the duration to 4.
    s->lastTweenAt = at;
    s->Add(at, part, {});
}

Sequence& Sequence::Append(const Tween& tween) {
    if (state) Place(state->duration, tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = static_cast<detail::SequenceState*>(state.get())) Place(s->lastTweenAt, tween);
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    Place(std::max(0.f, seconds), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Only the end moves and no entry is added, so a later Join still starts with the last tween.
    if (detail::SequenceState* s = Timeline()) s->duration += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Takes no time on the timeline: a tween appended next starts at the same moment.
    if (detail::SequenceState* s = Timeline()) s->Add(s->duration, nullptr, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (detail::SequenceState* s = Timeline()) s->Add(std::max(0.f, seconds), nullptr, std::move(callback));
    return *this;
}

}  // namespace engine
