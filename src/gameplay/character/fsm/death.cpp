/*
 * Passes a hazard's kill on as a signal, then plays the optional sound; immortality stops both.
 */
#include "gameplay/character/fsm/death.h"

#include "engine/audio/audio_source.h"

namespace Lumiro::Entities {

void Death::Die(engine::Object& killer) {
    if (isImmortal) return;
    Died.Raise(killer);
    if (audioSource) audioSource->Play();
}

}  // namespace Lumiro::Entities
