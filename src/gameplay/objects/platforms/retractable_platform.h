#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"

namespace Lumiro::Objects {
class ObjectSound;
}

namespace Lumiro::Objects::Platforms {

/// A floor of two panels that slide together into its middle and out again on a fixed cycle from the
/// start: out for `retractDelay`, sliding in over `moveSpeed` seconds, in for `extendDelay`, sliding out
/// over `moveSpeed`. The panels shiver for the last `warningDuration` before they slide in. It does not
/// reset on a respawn.
class RetractablePlatform final : public engine::Component {
public:
    struct Settings {
        engine::Handle<engine::Object> leftPanel;
        engine::Handle<engine::Object> rightPanel;
        float moveSpeed = 2.f;  ///< Seconds of each slide (a duration, whatever the name says).
        float retractDelay = 2.f;
        float extendDelay = 2.f;
        float warningDuration = 0.4f;  ///< Seconds of shivering before the panels slide in.
    };
    RetractablePlatform() = default;
    explicit RetractablePlatform(Settings settings) : settings(std::move(settings)) {}

    engine::Task<> RetractPanels();
    engine::Task<> ExtendPanels();
    [[nodiscard]] bool IsRetracted() const { return retracted; }

protected:
    void OnStart() override;

private:
    engine::Task<> Cycle();
    engine::Task<> WaitAndWarn(float seconds, bool warn);
    Settings settings;
    ObjectSound* audioSource = nullptr;
    engine::Vec3 leftInitialPos{0.f}, rightInitialPos{0.f}, leftHiddenPos{0.f}, rightHiddenPos{0.f};
    bool retracted = false;
};

}  // namespace Lumiro::Objects::Platforms
