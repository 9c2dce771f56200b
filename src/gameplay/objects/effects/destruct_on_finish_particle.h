#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class ParticleSystem;
class SkeletonAnimation;
}  // namespace engine

namespace Lumiro::Cleanup {

/// What a finished effect does with its object.
enum class ClearBehavior : std::uint8_t { None = 0, Disable = 1, Destroy = 2 };

/// Clears away an effect once it has ended: every CHECK_EVERY_N_FRAME rendered frames it asks the
/// particle systems and animated skeletons found on its object and below at start, and when no system
/// is alive and no skeleton is still playing on track 0 it switches the object off or destroys it. The
/// systems' own stop actions are turned off, so this component alone decides.
class DestructOnFinishParticle final : public engine::Component {
public:
    static constexpr int CHECK_EVERY_N_FRAME = 20;

    struct Settings {
        ClearBehavior clearBehavior = ClearBehavior::Destroy;
    };

    DestructOnFinishParticle() = default;
    explicit DestructOnFinishParticle(Settings settings) : settings(settings) {}

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    [[nodiscard]] bool IsFinished() const;

    Settings settings;
    std::vector<engine::Handle<engine::ParticleSystem>> particleSystems;
    std::vector<engine::Handle<engine::SkeletonAnimation>> spineAnimations;
};

}  // namespace Lumiro::Cleanup
