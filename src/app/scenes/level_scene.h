#pragma once

#include <functional>
#include <memory>

namespace engine {
class Scene;
}
namespace Lumiro::Character {
class SteeringSlot;
}
namespace Lumiro::LevelManagement {
class ILevelAnalytics;
}
namespace Lumiro::Tutorial {
struct TutorialSequencesFile;
}
namespace Brindle {
class MusicService;
class SceneData;
class SceneService;
}  // namespace Brindle

namespace app {

class GameMusic;

/// What the game's level scene is made with.
struct LevelSceneLinks {
    std::shared_ptr<Lumiro::Character::SteeringSlot> steering;  ///< The game's; a tool may drive it.
    Lumiro::LevelManagement::ILevelAnalytics* analytics = nullptr;
    bool developer = false;                    ///< The debug overlay (F1) and the developer switches.
    std::function<void()> setDefaultGraffiti;  ///< Gives a player without a tag the default one.
    Brindle::SceneService* scenes = nullptr;   ///< Leaves the level from its last screen.
    std::shared_ptr<const Brindle::SceneData> mainMenu;  ///< Where the last screen goes.
    Brindle::MusicService* musicService = nullptr;       ///< Plays the level theme's race tune; may be empty.
    const GameMusic* music = nullptr;                    ///< The game's tunes; may be empty.
    /// The guided level's hints and pointer sequences; none: no tutorial.
    std::shared_ptr<const Lumiro::Tutorial::TutorialSequencesFile> tutorials;
};

/// The race: the current level (or the guided one) with the cat, its rivals, the follow camera, the
/// on-screen controls and the level's interface.
void BuildLevelScene(engine::Scene& scene, const LevelSceneLinks& links);

}  // namespace app
