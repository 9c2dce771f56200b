#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Container;
}

namespace Lumiro::Graffiti {

class Graffiti;

/// Leaves the player's tags on the walls: at most one every `spawnCooldown` seconds of game time, each
/// drawn over the ones still there. Tags are made from a world template through the scene's container.
class GraffitiFactory final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        std::string graffitiTemplate = "Graffiti";           ///< A template whose root carries a Graffiti.
        engine::Handle<engine::Object> graffitiesContainer;  ///< Parent of the tags; none: this object.
        float spawnCooldown = 3.f;                           ///< Seconds of game time between two tags.
        engine::Vec3 graffitiSpawnPointOffset{0.f};
    };

    GraffitiFactory() = default;
    explicit GraffitiFactory(Settings settings) : settings(std::move(settings)) {}

    void Inject(engine::Resolver& resolver) override;

    /// Makes a tag at `spawnPoint` (plus the offset) unless the cooldown is running; true when made.
    bool TryCreate(engine::Vec3 spawnPoint);
    /// Seconds of game time before the next tag may be made (0 when it may now).
    [[nodiscard]] float GetRemainingCooldown() const;
    /// The tags made so far; those destroyed are dropped at the next creation.
    [[nodiscard]] const std::vector<engine::Handle<Graffiti>>& CreatedGraffities() const {
        return createdGraffities;
    }

private:
    [[nodiscard]] double Now() const;

    Settings settings;
    engine::Container* container = nullptr;
    std::vector<engine::Handle<Graffiti>> createdGraffities;
    double lastSpawnTime = -std::numeric_limits<double>::infinity();
};

}  // namespace Lumiro::Graffiti
