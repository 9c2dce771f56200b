#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rooms/lines/physics_2d_touch.h"

namespace Lumiro::Objects::Obstacles {
class HorizontalMover;
}

namespace Lumiro {

/// On the moving part of a horizontal mover: when the player's cat bumps into it from below, the mover
/// turns back, so that it never presses the cat into the floor.
class HorizontalMoverTouchDetector final : public engine::Component {
public:
    /// `horizontalMover` null: the nearest one on this object or its parents, found at creation.
    explicit HorizontalMoverTouchDetector(Objects::Obstacles::HorizontalMover* horizontalMover = nullptr);

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void OnCreate() override;

private:
    Utilites::Physics2DTouch bottomTouch{{0.f, 1.f}, 0.7f, 0.f};  ///< Something hitting it from below.
    engine::Handle<Objects::Obstacles::HorizontalMover> horizontalMover;
};

}  // namespace Lumiro
