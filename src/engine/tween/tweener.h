#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tween.h"

namespace engine {

class Engine;

/// Runs the tweens and delayed calls of one engine. The engine calls Update once a frame, after the
/// routines and before the late updates; everything a tween does (values written, callbacks, awaiting
/// routines resumed) happens inside it, on the main thread.
///
/// Time: a tween made in a frame first moves in the next frame's update (a zero-length tween completes
/// there), and from then on by each frame's delta time, scaled or unscaled (Tween::SetUnscaled).
/// Tweens made while the update runs (in a completion, say) wait for the next frame in the same way.
///
/// Lifetimes: a tween holds no strong reference to what it animates. A tween with an owner or a target
/// that has a Watch() (objects, components) ends quietly, without completion, at the first update after
/// either ends, and never touches it again.
class Tweener {
public:
    explicit Tweener(Engine& engine);
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    void Update();

    /// Moves a value from what `get` returns when the tween begins to `end` over `seconds`.
    template <TweenValue T, class Get, class Set>
    Tween To(Get&& get, Set&& set, T end, float seconds) {
        auto s = std::make_shared<detail::ValueTween<T>>();
        s->getter = std::forward<Get>(get);
        s->setter = std::forward<Set>(set);
        s->to = end;
        s->duration = seconds;
        return Add(std::move(s));
    }
    /// Moves a value from `from` to `to` over `seconds`, writing it through `set`.
    template <TweenValue T, class Set>
    Tween FromTo(Set&& set, T from, T to, float seconds) {
        auto s = std::make_shared<detail::ValueTween<T>>();
        s->setter = std::forward<Set>(set);
        s->from = from;
        s->to = to;
        s->fixedFrom = true;
        s->duration = seconds;
        return Add(std::move(s));
    }

    /// Calls `call` after `seconds` (scaled game time, or unscaled time with `unscaled`). With an owner
    /// it is dropped, uncalled, if the owner ends first. Kill or Complete it through the returned handle.
    Tween DelayedCall(float seconds, std::function<void()> call, LifeWatch owner = {}, bool unscaled = false);
    template <class O>
    requires requires(const O& o) { o.Watch(); }
    Tween DelayedCall(float seconds, std::function<void()> call, const O& owner, bool unscaled = false) {
        return DelayedCall(seconds, std::move(call), owner.Watch(), unscaled);
    }

    /// An empty timeline to Append to (see Sequence).
    Sequence CreateSequence();

    /// Starts running a tween made by hand (a custom TweenState).
    Tween Add(std::shared_ptr<detail::TweenState> state);

    // --- ending tweens early; each returns how many it ended -------------------------------------------
    /// Kills (no completion) every tween whose target is `target`.
    size_t KillTarget(const void* target);
    /// Completes (jumps to the end, runs completion) every tween whose target is `target`.
    size_t CompleteTarget(const void* target);
    size_t KillId(std::string_view id);
    size_t CompleteId(std::string_view id);
    /// Kills every tween owned by `owner`.
    size_t KillOwnedBy(const LifeWatch& owner);
    template <class O>
    requires requires(const O& o) { o.Watch(); }
    size_t KillOwnedBy(const O& owner) { return KillOwnedBy(owner.Watch()); }
    void KillAll();

    /// Whether a running tween has `target` as its target.
    [[nodiscard]] bool IsTweening(const void* target) const;
    /// Tweens, sequences and delayed calls still running (parts of sequences not counted).
    [[nodiscard]] size_t ActiveCount() const;

private:
    template <class Match>
    size_t EndWhere(Match match, bool complete);

    Engine& engine;
    std::vector<std::shared_ptr<detail::TweenState>> tweens;
};

}  // namespace engine
