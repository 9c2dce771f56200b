#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Lumiro::Objects {

/// A pivot and a direction end point in its object's local frame, with their marker in the debug
/// overlay: a magenta square at the pivot, a red line to the end point and a red circle there.
class DirectionProvider final : public engine::Component {
public:
    struct Settings {
        engine::Vec2 pivot{0.f};
        engine::Vec2 directionEndPoint{1.f, 0.f};
    };
    DirectionProvider() = default;
    explicit DirectionProvider(Settings settings) : settings(settings) {}

    [[nodiscard]] engine::Vec2 Pivot() const { return settings.pivot; }
    [[nodiscard]] engine::Vec2 DirectionEndPoint() const { return settings.directionEndPoint; }
    /// End point minus pivot, not normalised.
    [[nodiscard]] engine::Vec2 Direction() const { return settings.directionEndPoint - settings.pivot; }
    void Draw();

protected:
    void OnLateUpdate() override { Draw(); }

private:
    Settings settings;
};

}  // namespace Lumiro::Objects
