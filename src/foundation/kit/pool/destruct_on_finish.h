#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Brindle {

class ObjectPoolService;

/// What plays for a while on an effect and then ends: a particle system, a one-shot animation. A
/// component that implements it is watched by DestructOnFinish.
class IEffectPlayback {
public:
    virtual ~IEffectPlayback() = default;
    /// Still emitting, or with something live (its sub-emitters included).
    [[nodiscard]] virtual bool IsAlive() const = 0;
    /// The effect must not remove or disable its object itself when it ends: its owner does.
    virtual void DisableStopAction() {}
};

/// Cleans up an effect once every IEffectPlayback on its object and below has ended: returns the object
/// to the pool service, or destroys it. It checks on every 20th frame only.
class DestructOnFinish final : public engine::Component {
public:
    enum class ClearBehavior { None = 0, Reusable = 1, Destroy = 2 };
    static constexpr int CHECK_EVERY_N_FRAME = 20;

    struct Settings {
        ClearBehavior clearBehavior = ClearBehavior::Destroy;
        /// Where a Reusable effect goes back to; without one it is destroyed.
        std::weak_ptr<ObjectPoolService> objectPoolService;
    };

    DestructOnFinish() : DestructOnFinish(Settings()) {}
    explicit DestructOnFinish(Settings settings) : settings(std::move(settings)) {}

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    struct Watched {
        engine::Handle<engine::Component> component;
        IEffectPlayback* playback;
    };
    Settings settings;
    std::vector<Watched> particleSystems;
};

}  // namespace Brindle
