#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "gameplay/level/map/level_map.h"

namespace Lumiro::LevelManagement {

/// The map object a scene object was built from: its id, name, type and parsed settings. Put on the
/// object before it wakes, so its components can read their settings in OnCreate:
///     auto& s = GetObject().Get<MapObjectInfo>()->Object().Settings<SpikesSettings>();
class MapObjectInfo final : public engine::Component {
public:
    explicit MapObjectInfo(MapObject object) : object(std::make_shared<const MapObject>(std::move(object))) {}
    [[nodiscard]] const MapObject& Object() const { return *object; }

private:
    std::shared_ptr<const MapObject> object;
};

}  // namespace Lumiro::LevelManagement
