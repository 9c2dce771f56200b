#pragma once

#include "engine/scene/component.h"

namespace Lumiro::Objects::Obstacles {

class FallingObjectController;

/// The zone under a falling object: the player entering it cuts the rope (its sibling controller's).
class FallingObjectTrigger final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnStart() override;

private:
    FallingObjectController* fallingObjectController = nullptr;
};

}  // namespace Lumiro::Objects::Obstacles
