#pragma once

#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"

namespace Lumiro::Character {
class CharacterObject;
}
namespace Lumiro::Utilites {
class CustomLine;
}
namespace Lumiro::Objects {
class QuadrangleArea2DProvider;
}

namespace Lumiro::Objects::Gates {

/// A gate that pushes the cat along its line at a steady speed: once the player, inside the gate's
/// trigger volume and still inside the gate's room, reaches the start of the line, it floats (no
/// gravity, controls off, passing through `targetIgnoreLayers`) until it leaves the volume; its
/// controls come back at once and the push goes on for 0.1 s more, so it clears the opening.
///
/// Lives in a room's hierarchy (the nearest RoomInfo above it gives the room's area); needs a trigger
/// collider on its object; the line is the CustomLine of its object unless one is set.
class RoomGateCharacterMover final : public engine::Component {
public:
    struct Settings {
        float characterCenterThreshold = 0.4f;  ///< Units, both sides of the line together.
        float moveSpeed = 2.f;                  ///< Units per second along the line.
        engine::LayerMask targetIgnoreLayers = engine::NoLayers;
    };

    RoomGateCharacterMover() = default;
    explicit RoomGateCharacterMover(Settings settings) : settings(settings) {}

    void SetCustomLine(Utilites::CustomLine* line);
    [[nodiscard]] Utilites::CustomLine* CustomLine() const;
    [[nodiscard]] bool IsPushing() const { return autoMoveCoroutine.Running(); }
    [[nodiscard]] const Settings& GetSettings() const { return settings; }

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void OnCreate() override;
    void OnDisable() override { StopAutoMove(); }

private:
    engine::Task<> AutoMove();
    engine::Task<> StopAfterDelay();
    void StopAutoMove();

    Settings settings;
    engine::Handle<Utilites::CustomLine> customLine;
    engine::Handle<Character::CharacterObject> character;
    engine::RoutineHandle autoMoveCoroutine;
    engine::Handle<QuadrangleArea2DProvider> areaPorvider;
    engine::LayerMask initialLayer = engine::NoLayers;
};

}  // namespace Lumiro::Objects::Gates
