#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

namespace detail {

/// A timeline of tweens and callbacks. Its parts are placed at times from its start and played as
/// the timeline passes over them, in time order (backwards in reverse order).
class SequenceState final : public TweenState {
public:
    struct Entry {
        double at = 0.0;
        std::shared_ptr<TweenState> tween;  ///< Either a tween,
        std::function<void()> callback;     ///< or a callback.
    };

    /// Places a part at `at` seconds; keeps the list in time order (equal times in the order added).
    void Add(double at, std::shared_ptr<TweenState> tween, std::function<void()> callback);

    std::vector<Entry> entries;
    double lastTweenAt = 0.0;  ///< Where Join places the next tween.

    [[nodiscard]] bool LinksAlive() const override;
    void Finish(bool completed) override;
    void Settle(bool completed) override;
    void Release() override;
    void ResetToStart() override;

protected:
    void Seek(double from, double to) override;
    void Rewind() override;

private:
    /// Moves the parts over a stretch in which none starts or ends.
    void SeekPart(double from, double to);
    [[nodiscard]] double Warp(double t) const;
};

}  // namespace detail

/// Tweens, pauses and callbacks on one timeline, itself a tween: it can be delayed, looped (a Yoyo
/// sequence plays its parts backwards every second loop), eased (the ease warps the timeline), awaited,
/// owned and killed as a whole. Build it in the frame it was made, before it first updates. A tween put
/// into a sequence no longer runs on its own: it follows the sequence's clock (scaled or unscaled), its
/// own delay and loops count as part of its place (so set them before adding it; an endless one plays
/// once), and Kill or Complete on it act on the whole sequence. Its OnComplete runs each time the
/// timeline passes its end; awaiting it resumes the first time.
///
///     Sequence s = tweens.CreateSequence();
///     s.Append(ScaleTo(card, {1.5f, 1.5f}, 0.25f).SetEase(Ease::OutBack))
///         .AppendCallback([this] { PlayReward(); })
///         .Append(ScaleTo(card, {0.9f, 0.9f}, 0.25f).SetEase(Ease::InOutSine))
///         .Join(FadeTo(glow, 1.f, 0.25f))          // starts together with the previous one
///         .AppendInterval(0.5f)
///         .Insert(0.f, RotateTo(card, 0.f, 0.35f)); // at a fixed time
///     s.SetOwner(*this);
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceState> s) : Tween(std::move(s)) {}

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// At the same time as the tween added last.
    Sequence& Join(const Tween& tween);
    /// At `seconds` from the start.
    Sequence& Insert(float seconds, const Tween& tween);
    /// Lengthens the timeline by a pause.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    [[nodiscard]] detail::SequenceState* Timeline() const;
    void Place(double at, const Tween& tween);
};

}  // namespace engine
