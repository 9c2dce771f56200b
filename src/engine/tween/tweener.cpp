#include "engine/tween/tweener.h"

#include <algorithm>

#include "engine/host/engine.h"

namespace engine {
namespace {

/// A tween that only waits: a delayed call is its completion.
class WaitState final : public detail::TweenState {
protected:
    void Seek(double, double) override {}
};

}  // namespace

Tweener::Tweener(Engine& e) : engine(e) {}

Tweener::~Tweener() {
    // The engine is going away: nothing is called any more, awaiting routines are already gone.
    for (auto& s : tweens) {
        s->phase = detail::TweenState::Phase::Killed;
        s->Release();
    }
}

Tween Tweener::Add(std::shared_ptr<detail::TweenState> state) {
    state->createdFrame = engine.GetTime().frameCount;
    tweens.push_back(state);
    return Tween(std::move(state));
}

Tween Tweener::DelayedCall(float seconds, std::function<void()> call, LifeWatch owner, bool unscaled) {
    auto s = std::make_shared<WaitState>();
    s->duration = std::max(0.f, seconds);
    s->onComplete = std::move(call);
    s->owner = std::move(owner);
    s->unscaled = unscaled;
    return Add(std::move(s));
}

Sequence Tweener::CreateSequence() {
    auto s = std::make_shared<detail::SequenceState>();
    Add(s);
    return Sequence(std::move(s));
}

void Tweener::Update() {
    const Time& time = engine.GetTime();
    // Tweens added while this runs wait for the next frame.
    size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // The list only grows until the sweep below, so the state outlives this pass even when a
        // callback adds tweens and the list moves.
        detail::TweenState* s = tweens[i].get();
        if (!s->Active() || s->InSequence()) continue;
        if (!s->LinksAlive()) {
            s->Finish(false);
            continue;
        }
        if (s->paused) continue;
        if (s->createdFrame < time.frameCount)
            s->position += s->unscaled ? time.unscaledDeltaTime : time.deltaTime;
        if (s->Asleep()) continue;
        s->Goto(s->position);
        if (s->Active() && s->AtEnd()) s->Finish(true);
    }
    std::erase_if(tweens, [](const std::shared_ptr<detail::TweenState>& s) {
        if (s->InSequence()) return true;
        if (s->Active()) return false;
        s->Release();
        return true;
    });
}

template <class Match>
size_t Tweener::EndWhere(Match match, bool complete) {
    // Ending may add or end tweens (completions, resumed routines): pick first, then end.
    std::vector<std::shared_ptr<detail::TweenState>> picked;
    for (auto& s : tweens)
        if (s->Active() && !s->InSequence() && match(*s)) picked.push_back(s);
    for (auto& s : picked) {
        Tween handle(s);
        if (complete)
            handle.Complete();
        else
            handle.Kill();
    }
    return picked.size();
}

size_t Tweener::KillTarget(const void* target) {
    if (!target) return 0;
    return EndWhere([target](const detail::TweenState& s) { return s.target == target; }, false);
}

size_t Tweener::CompleteTarget(const void* target) {
    if (!target) return 0;
    return EndWhere([target](const detail::TweenState& s) { return s.target == target; }, true);
}

size_t Tweener::KillId(std::string_view id) {
    return EndWhere([id](const detail::TweenState& s) { return !s.id.empty() && s.id == id; }, false);
}

size_t Tweener::CompleteId(std::string_view id) {
    return EndWhere([id](const detail::TweenState& s) { return !s.id.empty() && s.id == id; }, true);
}

size_t Tweener::KillOwnedBy(const LifeWatch& owner) {
    if (owner.SameAs(LifeWatch{})) return 0;
    return EndWhere([&owner](const detail::TweenState& s) { return s.owner.SameAs(owner); }, false);
}

void Tweener::KillAll() {
    EndWhere([](const detail::TweenState&) { return true; }, false);
}

bool Tweener::IsTweening(const void* target) const {
    return target && std::any_of(tweens.begin(), tweens.end(), [target](const auto& s) {
               return s->Active() && !s->InSequence() && s->target == target;
           });
}

size_t Tweener::ActiveCount() const {
    return static_cast<size_t>(std::count_if(tweens.begin(), tweens.end(),
                                             [](const auto& s) { return s->Active() && !s->InSequence(); }));
}

}  // namespace engine
