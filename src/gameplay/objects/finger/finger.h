#pragma once

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/tasks/scheduler.h"
#include "engine/tasks/task.h"
#include "gameplay/objects/common/death_trigger.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine
namespace Lumiro::Character {
class CharacterProvider;
class CharactersRoomTracker;
}  // namespace Lumiro::Character
namespace Lumiro::Room {
class RoomInfo;
}
namespace Lumiro::Objects {
class ObjectSound;
}

namespace Lumiro::Objects::Obstacles {

/// A giant finger over the level's start room. While the cat is in that room it glides along above it;
/// every `dropDelay` seconds it trembles (the warning), presses straight down until it meets the cat or
/// the floor, kills the cat if it met it, rises back to its resting height and follows again. Whatever
/// else is in the way it passes through after the first touch. It does not reset on a respawn. Needs a
/// kinematic rigidbody, a solid collider and a trigger collider below it on its object.
class Finger final : public Utilities::DeathTrigger, public engine::Injectable {
public:
    struct Settings {
        float followSpeed = 5.f;       ///< Share of the horizontal gap closed per second.
        float dropSpeed = 2.f;         ///< Units per second.
        float dropDelay = 5.f;         ///< Seconds of following before each drop.
        float returnSpeed = 2.f;       ///< Units per second.
        float warningDuration = 0.6f;  ///< The last seconds of the delay, spent trembling.
    };
    Finger() = default;
    explicit Finger(Settings settings) : settings(settings) {}

    void Inject(engine::Resolver& resolver) override;
    void FollowPlayer();
    engine::Task<> StartFingerCycle();
    void DropDown();
    void ReturnToStart();
    void ChangePlayerStatus(Room::RoomInfo* room);

    [[nodiscard]] bool IsDropping() const { return isDropping; }
    [[nodiscard]] bool IsReturning() const { return isReturning; }
    [[nodiscard]] bool IsFingerWorking() const { return isFingerWorking; }
    [[nodiscard]] bool IsTrembling() const { return trembling; }
    [[nodiscard]] float StartY() const { return startY; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void HandleTriggerEnter(engine::Collider& other) override;
    void HandleCollisionEnter(const engine::Collision& collision) override;

private:
    void Land();
    Settings settings;
    Character::CharacterProvider* characterProvider = nullptr;
    Character::CharactersRoomTracker* charactersRoomTracker = nullptr;
    engine::Rigidbody* rb = nullptr;
    engine::Collider* colliderComponent = nullptr;
    ObjectSound* audioSource = nullptr;
    engine::RoutineHandle fingerCycleCoroutine;
    engine::ScopedConnection roomChanged;
    float startY = 0.f;
    bool isDropping = false;
    bool isReturning = false;
    bool isFingerWorking = false;
    bool trembling = false;
};

}  // namespace Lumiro::Objects::Obstacles
