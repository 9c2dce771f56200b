/*
 * Fills the level's container with the bindings the character needs, the scene's character
 * provider coming from a separate installer. The input list is assembled by hand and handed to the
 * combined provider as a constructor argument.
 */
#include "gameplay/character/installers/character_essentials_installer.h"

#include <memory>

#include "engine/inject/container.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/character/input/character_keyboard_input_provider.h"
#include "gameplay/character/input/character_local_inputs_provider.h"
#include "gameplay/character/input/character_mobile_input_provider.h"
#include "gameplay/character/rooms/characters_room_tracker.h"

namespace Lumiro::Installers {

void CharacterEssentialsInstaller::InstallBindings(engine::Container& container) {
    container.Bind<Character::CharacterEssentials>().FromInstance(characterEssentials);
    container
        .BindInterfacesAndSelfTo<Character::CharactersRoomTracker, engine::ITickable, engine::IDisposable,
                                 Room::IPlayerRoomEvents, Room::IPlayerBody>()
        .AsSingle();
    container.Bind<Multiplayer::CharacterSpawner>().AsSingle();
    // Order matters for jump, because the combined provider stops at the first entry that reports
    // it.
    Character::CharacterLocalInputsProvider::Providers providers;
    providers.push_back(std::make_shared<Character::CharacterKeyboardInputProvider>(input));
    // The aliasing constructor over an empty shared_ptr yields a pointer that never deletes its
    // target, yet still tests as true, so the combined provider does not skip it. The controls
    // must therefore outlive that provider.
    if (mobileInputProvider)
        // The scene owns the on-screen controls: a handle that does not own.
        providers.push_back(std::shared_ptr<Character::ICharacterInputProvider>(
            std::shared_ptr<void>(), static_cast<Character::ICharacterInputProvider*>(mobileInputProvider)));
    if (steering) providers.push_back(steering);
    container
        .BindInterfacesAndSelfTo<Character::CharacterLocalInputsProvider,
                                 Character::ICharacterInputProvider>()
        .AsSingle()
        .WithArguments(std::move(providers));
    // Bound under the concrete type only, since ICharacterInputProvider already stands for the
    // combined provider.
    if (mobileInputProvider)
        container.Bind<Character::CharacterMobileInputProvider>().FromInstance(*mobileInputProvider);
}

void CharacterProviderInstaller::InstallBindings(engine::Container& container) {
    container.Bind<Character::CharacterProvider>().FromInstance(characterProvider);
}

}  // namespace Lumiro::Installers
