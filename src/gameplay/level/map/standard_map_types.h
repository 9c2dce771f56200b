#pragma once

#include <string>

#include "gameplay/level/map/map_type_registry.h"

namespace Lumiro::LevelManagement {

class LevelMapBuildContext;
struct MapObject;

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

}  // namespace Lumiro::LevelManagement
