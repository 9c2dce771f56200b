#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class Label;
class Object;
class RectTransform;
}  // namespace engine

/// Floating texts ("+5" over the coin counter): each Play makes a copy of the template label under
/// this object that pops in with a small random tilt, floats up by `floatOffset` and fades out over
/// `floatDuration`, then is destroyed. Several float at once, independently.
///
/// PlayAmount is for amounts earned one after another (coins): an amount that comes within
/// `mergeSeconds` of the previous one adds to the copy still showing, which then reads the sum
/// ("+10", "+20", "+30"), pops again and floats anew from its place; a later one starts a new copy
/// and the older ones fade out at once, so two never stand over each other.
class AnimatedText final : public engine::Component {
public:
    struct Settings {
        /// The label each copy takes its placement, format, colour and outline from (usually inactive).
        engine::Handle<engine::Label> textPrefab;
        float popDuration = 0.3f;             ///< Seconds of the pop to 1.2 (ease-out back).
        float bounceDuration = 0.1f;          ///< Seconds back to 1 (ease-in-out sine).
        float floatDuration = 1.f;            ///< Seconds of the rise and fade; the copy's lifetime.
        engine::Vec2 floatOffset{0.f, 50.f};  ///< Local canvas units.
        float rotationAngle = 15.f;           ///< Tilt in degrees, at most, either way.
        /// PlayAmount: seconds after an amount within which the next one adds to it (0.5: coins a
        /// few steps apart; a row of coins reads as one growing sum).
        float mergeSeconds = 0.5f;
        float hurryDuration = 0.15f;  ///< Seconds in which older copies fade when a new amount shows.
    };

    AnimatedText() = default;
    explicit AnimatedText(Settings settings) : settings(std::move(settings)) {}

    Settings settings;

    /// Shows one floating copy with `text`; returns its label (null without a template).
    engine::Label* Play(std::string_view text);
    /// Shows "+amount", or adds `amount` to the sum still showing (see the class); returns the label
    /// that shows it (null without a template).
    engine::Label* PlayAmount(std::int64_t amount);

private:
    /// A copy on its way up.
    struct Floating {
        engine::Handle<engine::Object> copy;
        engine::Vec2 home;  ///< Its anchored position at the start of its float.
        std::vector<engine::Tween> tweens;
    };
    Floating& MakeCopy(std::string_view text);
    /// Starts (or starts over) the pop, tilt, rise and fade of `floating`.
    void Animate(Floating& floating);
    /// Fades every copy but `keep` out within `hurryDuration`.
    void HurryOthers(const engine::Object* keep);
    /// Ends the copy's tweens.
    static void Stop(Floating& floating);
    /// Fades `copy` out over `seconds`, then destroys it.
    engine::Tween FadeAway(engine::Object& copy, float seconds);

    std::vector<Floating> floating;          ///< Those still up (and some gone: skipped, then dropped).
    engine::Handle<engine::Label> sumLabel;  ///< The copy PlayAmount adds to.
    std::int64_t sum = 0;
    engine::Tween mergeWindow;  ///< Runs for `mergeSeconds` after the last amount.
};
