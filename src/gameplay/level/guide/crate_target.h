#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rooms/geometry/quadrangle_area_2d_provider.h"

namespace Lumiro::LevelManagement {

/// The guided level's push lesson: the place on the floor its training crate is to be pushed to. The
/// object carries the place's outline (its QuadrangleArea2DProvider) and a floor marking; the crate
/// carries its own outline. The lesson's hint listens for the two meeting (the tutorial's part).
class CrateTarget final : public engine::Component {
public:
    CrateTarget(Objects::QuadrangleArea2DProvider& area, Objects::QuadrangleArea2DProvider* crate)
        : area(&area), crate(crate) {}

    [[nodiscard]] Objects::QuadrangleArea2DProvider* Area() const { return area.Get(); }
    /// The crate's outline; null when the crate is gone.
    [[nodiscard]] Objects::QuadrangleArea2DProvider* CrateOutline() const { return crate.Get(); }
    void SetCrateOutline(Objects::QuadrangleArea2DProvider* outline) { crate = outline; }

private:
    engine::Handle<Objects::QuadrangleArea2DProvider> area;
    engine::Handle<Objects::QuadrangleArea2DProvider> crate;
};

}  // namespace Lumiro::LevelManagement
