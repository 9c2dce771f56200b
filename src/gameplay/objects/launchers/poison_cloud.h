#pragma once

#include "engine/inject/injectable.h"
#include "gameplay/objects/common/hazard_sight.h"
#include "gameplay/objects/launchers/launched_object.h"

namespace Lumiro::Objects::Obstacles {

/// A cloud of poison that rises `maxHeight` at its launch force (units per second), swelling to
/// `maxSize` times its size half way up and shrinking back by the top, where it turns inactive. It kills
/// on contact all the way. Out of play (HazardSight: the column it rises through far from the cameras
/// and the cat) it rises without moving or swelling its object, which takes its place and size once back
/// in play, or when it ends.
class PoisonCloud final : public LaunchedObject, public engine::Injectable {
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
    /// Where it has risen to, moved or not.
    [[nodiscard]] engine::Vec3 Place() const { return place; }

    void Inject(engine::Resolver& resolver) override { sight.Inject(resolver); }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Settings settings;
    engine::Vec2 startScale{1.f};
    engine::Vec3 startPosition{0.f};
    HazardSight sight;
    engine::Rect reach;       ///< What its flight can cover, in world units.
    engine::Vec3 place{0.f};  ///< Its position in flight, as last moved or as it would be.
    bool placed = true;       ///< The object stands at `place`, at its size there.
};

}  // namespace Lumiro::Objects::Obstacles
