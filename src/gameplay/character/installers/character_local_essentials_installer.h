#pragma once

#include "engine/inject/installer.h"

namespace Lumiro::Character {

class CharacterObject;

}  // namespace Lumiro::Character

namespace Lumiro::Installers {

/// In the character's own context: binds its CharacterObject and the parts it holds, so that the parts
/// and the state machine's states receive each other by injection. Missing parts are not bound.
class CharacterLocalEssentialsInstaller final : public engine::Installer {
public:
    explicit CharacterLocalEssentialsInstaller(Character::CharacterObject& characterObject)
        : characterObject(characterObject) {}
    void InstallBindings(engine::Container& container) override;

private:
    Character::CharacterObject& characterObject;
};

}  // namespace Lumiro::Installers
