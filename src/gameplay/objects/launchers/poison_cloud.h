#pragma once

#include "gameplay/objects/launchers/launched_object.h"

namespace Lumiro::Objects::Obstacles {

/// A cloud of poison that rises `maxHeight` at its launch force (units per second), swelling to
/// `maxSize` times its size half way up and shrinking back by the top, where it turns inactive. It kills
/// on contact all the way.
class PoisonCloud final : public LaunchedObject {
public:
    struct Settings {
        float maxSize = 2.f;    ///< Scale factor half way up.
        float maxHeight = 5.f;  ///< World units.
    };
    PoisonCloud() = default;
    explicit PoisonCloud(Settings settings) : settings(settings) {}

    void OnActivate(std::optional<engine::Vec2> direction = std::nullopt) override;
    void OnDeactivate() override;
    /// The scale factor at `rise` units above the launch point.
    [[nodiscard]] float ScaleAt(float rise) const;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Settings settings;
    engine::Vec2 startScale{1.f};
    engine::Vec3 startPosition{0.f};
};

}  // namespace Lumiro::Objects::Obstacles
