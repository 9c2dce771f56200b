#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "gameplay/rooms/lines/physics_2d_touch.h"

namespace Lumiro::Objects::Obstacles::Utilities {

/// Makes a moving or turning object carry the cat that stands on it. A landing that `topTouch` accepts
/// attaches the player; from then on, after every physics step's movers have moved, the point under the
/// cat follows the carrier: the cat is moved by the carrier's motion (a turn included), while its own
/// rotation and scale are never touched. Leaving the carrier, dying on it, or the carrier switching off
/// detaches it, so a respawned cat is never still carried.
class AttachPlayerToObject final : public engine::Component {
public:
    struct Settings {
        Lumiro::Utilites::Physics2DTouch topTouch{{0.f, -1.f}, 0.7f, 0.f};
    };
    AttachPlayerToObject() = default;
    explicit AttachPlayerToObject(Settings settings) : settings(settings) {}

    /// The attached player's object, or nullptr.
    [[nodiscard]] engine::Object* PlayerTransform() const { return playerTransform.Get(); }
    void Attach(engine::Object& player);
    void Detach();

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    engine::Task<> CarryEveryStep();
    void Carry();

    Settings settings;
    engine::Handle<engine::Object> playerTransform;
    engine::ScopedConnection playerDied;
    engine::Mat3 lastCarrierPose{1.f};
    bool hasLastPose = false;
};

}  // namespace Lumiro::Objects::Obstacles::Utilities
