#pragma once

#include <memory>
#include <string>

namespace Brindle {

class AudioData;

/// Names a scene to load, with the transition shown and the music started while it loads.
class SceneData {
public:
    struct Settings {
        std::string transition;            ///< A world template holding a SceneTransition; empty for none.
        std::shared_ptr<AudioData> music;  ///< May be empty: the music goes on.
    };

    /// `name` is the name of the scene registered with the world.
    explicit SceneData(std::string name, Settings settings = {})
        : name(std::move(name)),
          transition(std::move(settings.transition)),
          music(std::move(settings.music)) {}

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const std::string& Transition() const { return transition; }
    [[nodiscard]] const std::shared_ptr<AudioData>& Music() const { return music; }

private:
    std::string name;
    std::string transition;
    std::shared_ptr<AudioData> music;
};

}  // namespace Brindle
