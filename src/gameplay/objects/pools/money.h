#pragma once

#include "engine/core/math.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"

namespace Corvel {
class RewardService;
}

namespace Lumiro::Objects {

/// A coin: worth `valueForOne`, bobbing up and down, counted into the run's rewards when the player
/// touches it (its trigger). It adds its worth to the level's money maximum when it is made. Collected,
/// it is destroyed for the rest of the level: a respawn does not bring it back.
class Money final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        int valueForOne = 10;
        float floatAmplitude = 0.2f;  ///< World units above its place.
        float floatSpeed = 1.5f;      ///< Seconds per half swing.
    };
    Money() = default;
    explicit Money(Settings settings) : settings(settings) {}

    void Inject(engine::Resolver& resolver) override;
    void SetRewardService(Corvel::RewardService* service) { rewardService = service; }

    void Collect();
    void StartFloating();
    /// Back at its remembered scale and switched on (nothing in the game calls it).
    void Restore();
    [[nodiscard]] bool IsCollected() const { return collected; }

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnCreate() override;

private:
    Settings settings;
    Corvel::RewardService* rewardService = nullptr;
    engine::Vec3 startPos{0.f};
    engine::Vec2 startScale{1.f};
    bool collected = false;
};

}  // namespace Lumiro::Objects
