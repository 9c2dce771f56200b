/*
 * Publishes a character object and the parts it holds in one container. The parts structure
 * supplies raw pointers, and a small template turns those that are set into instance bindings.
 */
#include "gameplay/character/installers/character_local_essentials_installer.h"

#include "engine/inject/container.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/fsm/death.h"
#include "gameplay/character/fsm/network_character_fsm.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/character/sensing/touches_detector_2d.h"
#include "gameplay/character/transitable_object.h"
#include "gameplay/character/view/character_animation_controller.h"
#include "gameplay/character/view/character_view_interface.h"
#include "gameplay/character/view/network_character_view_flipper.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"

namespace Lumiro::Installers {

namespace {
// T is deduced from the pointer's declared type, so a part is bound under the type of its field,
// not under the object's dynamic type. The null test comes before the dereference, so an absent
// part simply leaves no binding.
template <class T>
void BindPart(engine::Container& container, T* part) {
    if (part) container.Bind<T>().FromInstance(*part);
}
}  // namespace

void CharacterLocalEssentialsInstaller::InstallBindings(engine::Container& container) {
    container.Bind<Character::CharacterObject>().FromInstance(characterObject);
    // The pointers are read during this call, so a part set on the character afterwards does not
    // get a binding from it.
    const auto& parts = characterObject.GetParts();
    BindPart(container, parts.areaProvider);
    BindPart(container, parts.networkCharacterFSM);
    BindPart(container, parts.characterMovement);
    BindPart(container, parts.death);
    BindPart(container, parts.characterViewFlipper);
    BindPart(container, parts.transitableObject);
    BindPart(container, parts.touchesDetector2D);
    BindPart(container, parts.characterViewController);
    BindPart(container, parts.characterView);
}

}  // namespace Lumiro::Installers
