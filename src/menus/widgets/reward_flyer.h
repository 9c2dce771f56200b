#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
class UiImage;
}  // namespace engine

namespace Lumiro::UI {

/// An icon that flies from a reward to its counter (0.6 s, ease in-out quad), makes the counter's icon
/// pulse and is gone on arrival.
class RewardFlyer final : public engine::Component {
public:
    static constexpr float FlightSeconds = 0.6f;

    /// Sets the flyer's picture (callers that move it themselves stop here).
    void Setup(const std::string& sprite);
    /// The whole flight: from `worldStart` to `worldTarget`; then the target icon grows to 1.3 and back
    /// (0.1 s each way), this object is destroyed and `onComplete` runs.
    void Play(const std::string& sprite, engine::Vec2 worldStart, engine::Vec2 worldTarget,
              engine::Object* targetIcon, std::function<void()> onComplete = {});

protected:
    void OnCreate() override;

private:
    engine::Handle<engine::UiImage> image;
};

}  // namespace Lumiro::UI
