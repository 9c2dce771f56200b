#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class RawImage;
}

/// Scrolls a repeating picture (a background pattern) endlessly: its UV rectangle moves at
/// `scrollSpeed` UV units a second along `scrollAngle`, wrapped so that the offsets stay in 0..1.
class ScrollTexture final : public engine::Component {
public:
    struct Settings {
        engine::Handle<engine::RawImage> rawImage;  ///< Unset: the raw image on this object.
        float scrollSpeed = 0.1f;                   ///< UV units per second.
        float scrollAngle = 200.f;                  ///< Degrees, counter-clockwise from +x.
    };

    ScrollTexture() = default;
    explicit ScrollTexture(Settings settings) : settings(std::move(settings)) {}

    Settings settings;

    /// The offset after `seconds`: the fractional part of start + direction x speed x seconds.
    [[nodiscard]] static engine::Vec2 OffsetAt(engine::Vec2 start, engine::Vec2 direction, float speed,
                                               double seconds);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Vec2 startOffset{0.f};
    engine::Vec2 direction{1.f, 0.f};
    double startTime = 0.0;
};
