/*
 * Finds the scene's buttons, inactive ones included, in a single pass and connects to each click a
 * handler holding the service pointer and a shared clip.
 */
#include "app/scenes/button_sounds.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "foundation/kit/audio/sound_service.h"

namespace app {

void AddButtonSounds(engine::Scene& scene, Brindle::SoundService* soundService,
                     const std::shared_ptr<Brindle::AudioData>& click) {
    if (!soundService || !click) return;
    for (engine::Button* button : scene.FindAll<engine::Button>(true))
        button->OnClick.Connect(*button, [soundService, click] { soundService->PlaySound(click); });
}

}  // namespace app
