/*
 * Creates one inactive effect in OnStart and reuses it for each jump; OnJump does nothing while no
 * effect exists.
 */
#include "gameplay/character/movement/jump.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Lumiro::Entities {

void Jump::OnStart() {
    if (settings.jumpVFXTemplate.empty() || jumpObject) return;
    engine::Object& effect = GetWorld().Instantiate(settings.jumpVFXTemplate);
    effect.SetActive(false);
    jumpObject = effect;
}

void Jump::OnJump() {
    engine::Object* effect = jumpObject.Get();
    if (!effect) return;
    engine::Object& ground = settings.ground ? *settings.ground : GetObject();
    // Switching off first makes the activation below a real change even if the previous puff is
    // still active, and the move happens while it is hidden.
    effect->SetActive(false);
    effect->SetPosition(ground.Position());
    effect->SetActive(true);
    // A burst that does not play on waking restarts here.
    if (auto* particles = effect->Get<engine::ParticleSystem>()) particles->Play();
}

}  // namespace Lumiro::Entities
