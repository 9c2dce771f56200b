#pragma once

#include <memory>

#include "engine/inject/installer.h"
#include "gameplay/character/character_spawner.h"
#include "gameplay/character/input/steering_slot.h"

namespace engine {
class Input;
}

namespace Lumiro::Character {
class CharacterMobileInputProvider;
class CharacterProvider;
}  // namespace Lumiro::Character

namespace Lumiro::Installers {

/// In the level scene's context: the character's template, the spawner, the room tracker (also as the
/// rooms' IPlayerRoomEvents and IPlayerBody; it needs the CharacterProvider bound), and the
/// combined input (the keys first, then the on-screen controls when the level has them, then the steering
/// slot when one is given) bound as the ICharacterInputProvider.
class CharacterEssentialsInstaller final : public engine::Installer {
public:
    CharacterEssentialsInstaller(const engine::Input& input,
                                 Character::CharacterEssentials characterEssentials,
                                 Character::CharacterMobileInputProvider* mobileInputProvider = nullptr,
                                 std::shared_ptr<Character::SteeringSlot> steering = nullptr)
        : input(input),
          characterEssentials(std::move(characterEssentials)),
          mobileInputProvider(mobileInputProvider),
          steering(std::move(steering)) {}
    void InstallBindings(engine::Container& container) override;

private:
    const engine::Input& input;
    Character::CharacterEssentials characterEssentials;
    Character::CharacterMobileInputProvider* mobileInputProvider;
    std::shared_ptr<Character::SteeringSlot> steering;
};

/// In the level scene's context: the scene's CharacterProvider.
class CharacterProviderInstaller final : public engine::Installer {
public:
    explicit CharacterProviderInstaller(Character::CharacterProvider& characterProvider)
        : characterProvider(characterProvider) {}
    void InstallBindings(engine::Container& container) override;

private:
    Character::CharacterProvider& characterProvider;
};

}  // namespace Lumiro::Installers
