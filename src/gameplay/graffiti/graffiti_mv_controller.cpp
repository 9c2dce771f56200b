/*
 * Turns a tap on the graffiti button into a tag at the character's position, then holds the button
 * off and gives the cooldown view a callback that switches it on again.
 */
#include "gameplay/graffiti/graffiti_mv_controller.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/graffiti/cooldown_view.h"
#include "gameplay/graffiti/graffiti_factory.h"
#include "gameplay/graffiti/graffiti_view.h"

namespace Lumiro::Multiplayer::Graffiti {

GraffitiMVController::GraffitiMVController(UI::GraffitiView& view, Lumiro::Graffiti::GraffitiFactory& factory,
                                           Character::CharacterProvider& characters)
    : graffitiView(view), networkGraffitFactory(factory), characterProvider(characters) {
    if (engine::Button* button = graffitiView.Button())
        click = button->OnClick.Connect([this] { OnClick(); });
}

void GraffitiMVController::OnClick() {
    Character::CharacterObject* character = characterProvider.Character();
    // Without a character there is no position to tag, so the button and the cooldown stay as they
    // were.
    if (!character) return;
    (void)networkGraffitFactory.TryCreate(character->GetObject().Position());
    graffitiView.SetInteractable(false);
    // Asked for after TryCreate, so the time covers a tag just made; a refused attempt gets what
    // is left of the running cooldown.
    if (UI::CooldownView* cooldown = graffitiView.CooldownView())
        cooldown->StartNewCooldown(networkGraffitFactory.GetRemainingCooldown(),
                                   [view = &graffitiView] { view->SetInteractable(true); });
}

}  // namespace Lumiro::Multiplayer::Graffiti
