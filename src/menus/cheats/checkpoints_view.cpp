/*
 * Turns level switches and toggles into checkpoint buttons and character immortality.
 * CheckpointsView fills its links in Inject, which has to run before OnCreate subscribes to level
 * switches; each switch replaces the checkpoint list and rebuilds the buttons from it. The two
 * activators share a pattern: connect to the toggle in OnEnable, drop the connection in OnDisable,
 * and act in OnToggle through handles that may have expired.
 */
#include "menus/cheats/checkpoints_view.h"

#include <string>

#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/ui/toggle.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/character/fsm/death.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/switching/checkpoint.h"
#include "gameplay/level/switching/checkpoint_loader.h"
#include "gameplay/level/switching/level_switcher.h"
#include "menus/widgets/button_with_text.h"

namespace Lumiro::UI::Hacks {

CheckpointsView::CheckpointsView(Links l) : links(std::move(l)) {}

void CheckpointsView::Inject(engine::Resolver& resolver) {
    if (!links.levelSwitcher) links.levelSwitcher = resolver.TryGet<LevelManagement::LevelSwitcher>();
    if (!links.checkpointLoader)
        links.checkpointLoader = resolver.TryGet<LevelManagement::CheckpointLoader>();
}

void CheckpointsView::OnCreate() {
    LevelManagement::LevelSwitcher* switcher = links.levelSwitcher;
    if (!switcher) return;
    levelSwitched = switcher->LevelSwitched.Connect(
        *this, [this](LevelManagement::LevelInfo& info, int id) { OnLevelSwitched(info, id); });
    // Shown for the first time after the level was built: take the level there is.
    if (LevelManagement::LevelInfo* current = switcher->CurrentLevelInstance()) OnLevelSwitched(*current, 0);
}

// The id is not used, which is why OnCreate can pass 0 for a level that is already there.
void CheckpointsView::OnLevelSwitched(LevelManagement::LevelInfo& info, int /*levelId*/) {
    currentLevelCheckpoints.clear();
    for (LevelManagement::Checkpoint* checkpoint : info.Checkpoints())
        currentLevelCheckpoints.emplace_back(checkpoint);
    UpdateView();
}

void CheckpointsView::UpdateView() {
    engine::Object* container = links.buttonsContainer;
    if (!container) return;
    // Runs from the last child down, so that removing one does not shift those still to come: with
    // 3 children i is 2, 1, 0.
    for (size_t i = container->ChildCount(); i-- > 0;) container->Child(i).Destroy();
    // Checked after the clearing, so a level without checkpoints empties the panel instead of
    // keeping the former level's buttons.
    if (currentLevelCheckpoints.empty() || !links.buttonPrefab) return;
    for (size_t i = 0; i < currentLevelCheckpoints.size(); ++i) {
        ButtonWithText& button = links.buttonPrefab(*container);
        button.SetText(std::to_string(i + 1));
        // A handle held by value, because the list is refilled at the next switch and the
        // checkpoint may be gone when the button is pressed.
        engine::Handle<LevelManagement::Checkpoint> checkpoint = currentLevelCheckpoints[i];
        button.Click.Connect(*this, [this, checkpoint] {
            LevelManagement::CheckpointLoader* loader = links.checkpointLoader;
            if (!loader || !checkpoint) return;
            // Has to come first: LoadFromCheckpoint takes no argument and goes by the loader's
            // current checkpoint.
            loader->SetCurrentCheckpoint(checkpoint.Get());
            loader->LoadFromCheckpoint();
        });
    }
}

CheckpointsViewActivator::CheckpointsViewActivator(engine::Toggle* t, CheckpointsView* view)
    : toggle(t), checkpointsView(view) {}

void CheckpointsViewActivator::OnEnable() {
    if (engine::Toggle* t = toggle.Get())
        bound = t->OnValueChanged.Connect(*this, [this](bool v) { OnToggle(v); });
}

void CheckpointsViewActivator::OnDisable() {
    bound.Disconnect();
}

void CheckpointsViewActivator::OnToggle(bool value) {
    if (CheckpointsView* view = checkpointsView.Get()) view->GetObject().SetActive(value);
}

ImmortalityActivator::ImmortalityActivator(engine::Toggle* t, Character::CharacterProvider* provider)
    : toggle(t), characterProvider(provider) {}

void ImmortalityActivator::OnEnable() {
    if (engine::Toggle* t = toggle.Get())
        bound = t->OnValueChanged.Connect(*this, [this](bool v) { OnToggle(v); });
    Character::CharacterProvider* provider = characterProvider.Get();
    Character::CharacterObject* character = provider ? provider->Character() : nullptr;
    Entities::Death* death = character ? character->GetDeath() : nullptr;
    // Stored even when null, so that the handle does not keep the Death of an earlier character.
    characterDeath = death;
    // Drops the toggle connection made above by way of OnDisable, until something enables the
    // component again, as BuildLevelCheats does for each new character.
    if (!death) SetEnabled(false);
}

void ImmortalityActivator::OnDisable() {
    bound.Disconnect();
}

void ImmortalityActivator::OnToggle(bool value) {
    if (Entities::Death* death = characterDeath.Get()) death->SetImmortal(value);
}

}  // namespace Lumiro::UI::Hacks
