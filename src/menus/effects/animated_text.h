#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Label;
}

/// Floating texts ("+5" over the coin counter): each Play makes a copy of the template label under
/// this object that pops in with a small random tilt, floats up by `floatOffset` and fades out over
/// `floatDuration`, then is destroyed. Several float at once, independently.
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
    };

    AnimatedText() = default;
    explicit AnimatedText(Settings settings) : settings(std::move(settings)) {}

    Settings settings;

    /// Shows one floating copy with `text`; returns its label (null without a template).
    engine::Label* Play(std::string_view text);
};
