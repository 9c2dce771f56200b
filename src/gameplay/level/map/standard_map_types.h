#pragma once

#include <string>

#include "gameplay/level/map/map_type_registry.h"

namespace Lumiro::LevelManagement {

class LevelMapBuildContext;
struct MapObject;
}  // namespace Lumiro::LevelManagement
namespace engine {
class Object;
}
namespace Lumiro::Utilites {
class CustomLine;
}

namespace Lumiro::LevelManagement {

/// The map's own properties (type "Level").
struct LevelMapSettings {
    std::string levelId;                 ///< Unique; keys the level's saved record.
    float maxNeighboringDistance = 3.f;  ///< Units: rooms closer than this across a side are neighbours.
    std::string difficulty = "Easy";     ///< Easy, Medium, Hard or Impossible.
    std::string theme = "Laboratory";    ///< Laboratory, City, Shaft, Factory, Prison or Ruins.
    bool isGuideLevel = false;           ///< The guided first level.
};

/// A room (type "Room": a four-cornered polygon or a rectangle).
struct RoomMapSettings {
    bool isTube = false;                 ///< A narrow vertical room the camera follows up and down.
    float gateInfluenceDistance = 10.f;  ///< Units: a gate opens a side it meets closer than this.
    float wallThickness = 0.5f;          ///< Units.
    float wallOffset = 0.f;              ///< Units: extra outward shift of the walls.
};

/// A gate (type "Gate": a two-point polyline from inside its room into the next).
struct GateMapSettings {
    bool isNeedPhysicalPassage = true;  ///< Cut a gap in the walls it crosses.
    bool isAlwaysOpened = false;        ///< The gap never closes behind the cat.
    float passageLength = 1.6f;         ///< Units: the gap's width along the wall.
    std::string kind = "transition";    ///< transition: carried along the line; push: pushed through.
    float moveSpeed = 6.f;              ///< Units per second: how fast a push gate moves the cat.
};

/// The race's start (type "Start": a point), where the cat and the rivals appear.
struct StartMapSettings {};

/// A finish zone (type "Finish": a rectangle).
struct FinishMapSettings {};

/// Registers Level, Room, Gate, Start and Finish with their settings and builders.
void RegisterStandardMapTypes(MapTypeRegistry& registry);

/// The standard builds, for a part of the game that refines a type and still wants the usual objects.
void BuildStandardRoom(LevelMapBuildContext& context, const MapObject& object);
void BuildStandardGate(LevelMapBuildContext& context, const MapObject& object);

/// Units: how far along its line a gate's volume reaches before the line's start (and, for a carrying
/// gate, beyond it); also the least width of the volume across the line.
inline constexpr float GateVolumeRunUp = 1.5f;

/// Units: how much further off its line than half the opening a gate still takes the cat, so that a cat
/// whose feet rest on a floor level with the opening's bottom is taken.
inline constexpr float GateThresholdSlack = 0.1f;

/// Gives `gate` (holding `line`, in its own space) the trigger volume and the component of its kind:
/// "push" pushes the cat along the line at moveSpeed while it is inside, anything else carries it from
/// the line's start to its end. Both take the cat once its position (its feet) is within
/// passageLength / 2 + GateThresholdSlack of the line, on the near side of the line's start.
void AddGateVolume(engine::Object& gate, Utilites::CustomLine& line, const GateMapSettings& settings);

}  // namespace Lumiro::LevelManagement
