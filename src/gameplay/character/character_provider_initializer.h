#pragma once

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"

namespace Lumiro::Character {

/// On the character's template: when the new character is injected, it hands the CharacterObject of its
/// object to the scene's CharacterProvider, if there is one.
class CharacterProviderInitializer final : public engine::Component, public engine::Injectable {
public:
    void Inject(engine::Resolver& resolver) override;
};

}  // namespace Lumiro::Character
