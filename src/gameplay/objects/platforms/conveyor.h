#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rooms/lines/physics_2d_touch.h"

namespace engine {
class Rigidbody;
}
namespace Lumiro::Character {
class CharacterObject;
}
namespace Lumiro::Utilites {
class CustomLine;
}

namespace Lumiro::Objects::Obstacles {

/// A belt that pushes a standing cat along its CustomLine (start to end): each physics step it adds a
/// force of `conveyorForce` along the line while the cat's speed along it is below `maxConveyorSpeed`,
/// else holds it at that speed. The belt's chevrons always scroll (the texture offset falls by
/// conveyorForce / 1000 per second and wraps within (-1, 1)).
class Conveyor final : public engine::Component {
public:
    struct Settings {
        Lumiro::Utilites::Physics2DTouch topTouchDetector{{0.f, -1.f}, 0.5f, 0.f};
        float conveyorForce = 100.f;                          ///< Mass x units per second squared.
        float maxConveyorSpeed = 300.f;                       ///< Units per second.
        engine::Handle<engine::Object> scrolledSpriteObject;  ///< Its children are the chevrons.
        float chevronSpacing = 0.5f;  ///< Units between two chevrons: one whole texture offset.
    };
    Conveyor() = default;
    explicit Conveyor(Settings settings) : settings(std::move(settings)) {}

    void ApplyConveyorForce();
    void MoveConveyorMaterial();
    void SetConveyorForce(float force) { settings.conveyorForce = force; }
    void SetMaxConveyorSpeed(float speed) { settings.maxConveyorSpeed = speed; }

    [[nodiscard]] bool IsTouched() const { return isTouched; }
    [[nodiscard]] float TextureOffset() const { return textureOffset; }
    [[nodiscard]] engine::Vec2 Direction() const { return direction; }

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    void PlaceChevrons();

    Settings settings;
    engine::Vec2 direction{1.f, 0.f};
    engine::Handle<Character::CharacterObject> character;
    engine::Handle<engine::Rigidbody> characterRigidbody;
    bool isTouched = false;
    float textureOffset = 0.f;
    std::vector<float> chevronRest;  ///< Local x of each chevron at offset 0.
};

}  // namespace Lumiro::Objects::Obstacles
