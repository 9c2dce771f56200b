#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace Lumiro::Objects {
class QuadrangleArea2DProvider;
}

namespace Lumiro::Tutorial {

class GameplayTutorial;

/// Hides the guided level's push hint once the training box touches its target area; checks each
/// frame until then, and never again after.
class TrainBoxInPosition final : public engine::Component {
public:
    TrainBoxInPosition(Objects::QuadrangleArea2DProvider* area, Objects::QuadrangleArea2DProvider* box);
    [[nodiscard]] bool IsActivated() const { return isActivated; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Handle<Objects::QuadrangleArea2DProvider> quadrangleArea2D;
    engine::Handle<Objects::QuadrangleArea2DProvider> boxQuadrangleArea2D;
    engine::Handle<GameplayTutorial> gameplayTutorial;
    bool isActivated = false;
};

}  // namespace Lumiro::Tutorial
