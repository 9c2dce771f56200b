/*
 * Assembles a whole character on root and collects a pointer to each part for the CharacterObject.
 * The order matters: the body comes first because two parts are fetched from it, and the hub gets
 * its set once the last pointer is known.
 */
#include "gameplay/character/character_template.h"

#include "engine/inject/object_context.h"
#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider_initializer.h"
#include "gameplay/character/fsm/death.h"
#include "gameplay/character/installers/character_local_essentials_installer.h"
#include "gameplay/character/sensing/touches_detector_2d.h"
#include "gameplay/character/transitable_object.h"
#include "gameplay/character/view/character_animation_controller.h"
#include "gameplay/character/view/network_character_view_flipper.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"

namespace Lumiro::Character {

void BuildCharacter(engine::Object& root, const CharacterSettings& settings) {
    BuildCharacterBody(root, settings.body);
    CharacterObject::Parts parts;
    // BuildCharacterBody has added these two, so they are looked up, not added again.
    parts.characterMovement = root.Get<CharacterMovement>();
    parts.touchesDetector2D = root.Get<TouchesDetector2D>();
    // Half the width but the full height, as the origin lies at the feet: a 0.7 x 0.9 body spans x
    // from -0.35 to 0.35 and y from 0 to 0.9.
    const engine::Vec2 half{settings.body.size.x * 0.5f, settings.body.size.y};
    parts.areaProvider = &root.Add<Objects::QuadrangleArea2DProvider>(
        std::array<engine::Vec2, 4>{engine::Vec2(-half.x, half.y), engine::Vec2(half.x, half.y),
                                    engine::Vec2(-half.x, 0.f), engine::Vec2(half.x, 0.f)});
    parts.death = &root.Add<Entities::Death>();
    parts.transitableObject = &root.Add<TransitableObject>();
    // Made before buildView runs, and the flipper below turns this child, not the root with its
    // collider.
    engine::Object& art = root.CreateChild("Art");
    parts.characterView = settings.buildView ? settings.buildView(root) : nullptr;
    parts.characterViewFlipper = &root.Add<NetworkCharacterViewFlipper>(
        NetworkCharacterViewFlipper::Settings{.flippingTransform = &art});
    parts.characterViewController = &root.Add<CharacterAnimationController>();
    auto& character = root.Add<CharacterObject>();
    // The machine comes after the parts it drives; its injection starts it in the alive state.
    parts.networkCharacterFSM = &root.Add<FSM::NetworkPlayerFSM>(settings.fsm);
    // SetParts copies the struct, so a pointer filled in later would not reach the hub.
    character.SetParts(parts);
    root.Add<CharacterProviderInitializer>();
    root.Add<engine::ObjectContext>().AddInstaller<Installers::CharacterLocalEssentialsInstaller>(character);
}

}  // namespace Lumiro::Character
