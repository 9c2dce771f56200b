#pragma once

#include <string>

#include "gameplay/level/map/map_property.h"

namespace Lumiro::LevelManagement {

class MapTypeRegistry;

/// The map's own properties (type "Level"), with the guided level's teaching rooms.
struct LevelMapProperties {
    std::string levelId;                 ///< Must be the catalogue's id of the level.
    float maxNeighboringDistance = 3.f;  ///< Units.
    std::string difficulty = "Easy";     ///< Informative: the catalogue's value is the one used.
    std::string theme = "Laboratory";    ///< Informative: the catalogue's value is the one used.
    bool isGuideLevel = false;           ///< Informative: the catalogue's guide entry is the guided level.
    ObjectRef jumpUnlockRoom, graffitiUnlockRoom, pushBoxRoom, dangerObstacleRoom, breakingPlatformRoom,
        fallingObstacleRoom, explosiveBoxRoom;
};

/// A respawn point (type "Checkpoint": a point, or a rectangle that is its trigger).
struct CheckpointMapSettings {
    std::string inactiveSprite = "checkpoint_off";
    std::string activeSprite = "checkpoint_on";
    std::string sound = "sfx/checkpoint";  ///< Clip played on activation; empty for none.
    std::string effect;                    ///< World template spawned on activation.
};

/// The start (type "Start": a point): the first checkpoint, where the cat and the rivals appear.
struct StartCheckpointMapSettings {};

/// A finish line (type "Finish": a rectangle, its trigger).
struct FinishZoneMapSettings {
    std::string sound = "sfx/finish";  ///< Clip played when the player finishes; empty for none.
    std::string effect;                ///< World template spawned when the player finishes.
};

/// The guided level's push lesson (type "CrateTarget": a rectangle on the floor): where its crate is to
/// be pushed to.
struct CrateTargetMapSettings {
    ObjectRef crate;  ///< The crate to push there (a "Crate").
};

/// Units: the trigger of a checkpoint drawn as a point, centred on it.
inline constexpr float CheckpointTriggerWidth = 1.f;
inline constexpr float CheckpointTriggerHeight = 2.f;

/// Replaces the standard Level, Start and Finish types by the level's own (the same fields and more,
/// building checkpoints and finish zones) and adds Checkpoint and CrateTarget. Call after
/// RegisterStandardMapTypes.
void RegisterLevelMapTypes(MapTypeRegistry& registry);

}  // namespace Lumiro::LevelManagement
