#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace Lumiro {

/// What the rivals need to know of the level being raced.
struct RaceLevel {
    std::string instanceName;  ///< The level instance object's name ("Meadow"); names new recordings.
    /// The run recordings shipped with the level, one rival each (at most five are used).
    std::vector<std::filesystem::path> botGhostsPatterns;
};

/// The moments of a level's life that the rivals and the recorder follow. The level life cycle owns
/// one for the level scene, binds it in the scene's container and raises it; it lives as long as the
/// scene. The guided level raises LevelStarted without recordings and never RunStarted.
struct RaceEvents {
    /// The level was entered: rivals are made and stand at their recordings' starts.
    engine::Signal<const RaceLevel&> LevelStarted;
    /// The countdown is over: replays and recordings start.
    engine::Signal<> RunStarted;
    /// The player has finished the level.
    engine::Signal<const RaceLevel&> LevelFinished;
};

}  // namespace Lumiro
