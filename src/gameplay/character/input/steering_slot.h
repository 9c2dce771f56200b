#pragma once

#include "gameplay/character/input/character_input_provider.h"

namespace Lumiro::Character {

/// A place in the level's input where a tool can steer the cat (a route being played, the rivals'
/// recorder). It is the last of the level's input providers, after the keys and the on-screen controls:
/// while a driver is set its force and jump are added to theirs, and while none is set it reads as
/// idle. It belongs to whoever drives (the game, for a whole run), never to a scene, so a driver may be
/// set before the level loads and survives the level's reloads. The driver must outlive its use: clear
/// it before the driver ends.
class SteeringSlot final : public ICharacterInputProvider {
public:
    void SetDriver(ICharacterInputProvider* provider) { driver = provider; }
    [[nodiscard]] ICharacterInputProvider* Driver() const { return driver; }

    [[nodiscard]] bool IsJump() override { return driver && driver->IsJump(); }
    [[nodiscard]] float GetHorizontalMoveForce() override {
        return driver ? driver->GetHorizontalMoveForce() : 0.f;
    }

private:
    ICharacterInputProvider* driver = nullptr;
};

}  // namespace Lumiro::Character
