#pragma once

#include <string_view>

namespace Lumiro::Character::FSM {

// What the cat's states ask of the level around it. The level binds these in its scene's container;
// each is optional, and a missing one is skipped.

/// Puts the cat back at the last checkpoint with zero velocity (the level's checkpoint loader).
class ICheckpointLoader {
public:
    virtual ~ICheckpointLoader() = default;
    virtual void LoadFromCheckpoint() = 0;
};

/// The level's camera shake, started by a death.
class ICameraShaker {
public:
    virtual ~ICameraShaker() = default;
    [[nodiscard]] virtual bool IsShaking() const = 0;
    /// Starts a shake by the named preset.
    virtual void Shake(std::string_view preset) = 0;
};

/// The graffiti button of the level's interface: usable only while the cat is alive.
class IGraffitiButton {
public:
    virtual ~IGraffitiButton() = default;
    virtual void SetInteractable(bool value) = 0;
};

}  // namespace Lumiro::Character::FSM
