#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace Lumiro::Room {

/// Something switched as the player enters and leaves its room: with `isActiveInsideRoom` it is
/// activated while the player is in the room and deactivated otherwise, and the reverse without it.
/// Subclasses override the two hooks; level data may also listen to the two signals.
class ActivableWhenPlayerInsideRoomObject : public engine::Component {
public:
    struct Settings {
        bool isActiveInsideRoom = true;
    };

    ActivableWhenPlayerInsideRoomObject() = default;
    explicit ActivableWhenPlayerInsideRoomObject(Settings settings) : settings(settings) {}

    void Activate();
    void Deactivate();
    /// The state the player's presence asks for.
    void SetInside(bool inside) { inside == settings.isActiveInsideRoom ? Activate() : Deactivate(); }
    [[nodiscard]] bool IsActivated() const { return isActivated; }
    [[nodiscard]] bool IsActiveInsideRoom() const { return settings.isActiveInsideRoom; }

    engine::Signal<> Activated;    ///< After each activation.
    engine::Signal<> Deactivated;  ///< After each deactivation.

protected:
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}

private:
    Settings settings;
    bool isActivated = false;
};

}  // namespace Lumiro::Room
