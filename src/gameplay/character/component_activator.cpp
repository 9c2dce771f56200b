/*
 * Waits in a routine before switching the target component on; disabling stops that routine first,
 * so a pending wait cannot turn it on afterwards.
 */
#include "gameplay/character/component_activator.h"

#include "engine/tasks/waits.h"

namespace Lumiro::Character {

void ComponentActivator::OnEnable() {
    StartRoutine(EnableLater(), "enable later");
}

void ComponentActivator::OnDisable() {
    StopRoutines();
    if (component) component->SetEnabled(false);
}

engine::Task<> ComponentActivator::EnableLater() {
    co_await engine::Seconds(enableDelay);
    if (component) component->SetEnabled(true);
}

}  // namespace Lumiro::Character
