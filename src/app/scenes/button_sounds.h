#pragma once

#include <memory>

namespace engine {
class Scene;
}
namespace Brindle {
class AudioData;
class SoundService;
}  // namespace Brindle

namespace app {

/// Gives every button the scene holds once built (also inactive ones: closed popups, hidden screens)
/// the click sound, played through the sound service on each click. Buttons made later, from templates,
/// are not reached. Nothing without a service or a sound.
void AddButtonSounds(engine::Scene& scene, Brindle::SoundService* soundService,
                     const std::shared_ptr<Brindle::AudioData>& click);

}  // namespace app
