/*
 * Registers the character during its injection; when a provider exists but the object has no
 * CharacterObject, Initialize throws std::invalid_argument.
 */
#include "gameplay/character/character_provider_initializer.h"

#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"

namespace Lumiro::Character {

void CharacterProviderInitializer::Inject(engine::Resolver& resolver) {
    if (auto* provider = resolver.TryGet<CharacterProvider>())
        provider->Initialize(GetObject().Get<CharacterObject>());
}

}  // namespace Lumiro::Character
