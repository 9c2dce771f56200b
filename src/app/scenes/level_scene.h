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

namespace app {

/// What the game's level scene is made with.
struct LevelSceneLinks {
    std::shared_ptr<Lumiro::Character::SteeringSlot> steering;  ///< The game's; a tool may drive it.
    Lumiro::LevelManagement::ILevelAnalytics* analytics = nullptr;
    bool developer = false;  ///< The debug overlay (F1) and the developer switches.
    /// The guided level's hints and pointer sequences; none: no tutorial.
    std::shared_ptr<const Lumiro::Tutorial::TutorialSequencesFile> tutorials;
    std::function<void()> setDefaultGraffiti;  ///< Gives a player without a tag the default one.
};

/// The race: the current level (or the guided one) with the cat, its rivals, the follow camera, the
/// on-screen controls and the level's interface.
void BuildLevelScene(engine::Scene& scene, const LevelSceneLinks& links);

}  // namespace app
