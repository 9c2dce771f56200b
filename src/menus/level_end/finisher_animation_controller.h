#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"

namespace engine {
class SkeletonAnimation;
}

namespace Lumiro {

/// The cat on one podium place: a copy of a finisher's look that jumps in, lands, and then idles with
/// an occasional stretch (the two idle-break clips, taking turns, first `idleBrakeAnimation`). The
/// winner's place waves its win clip instead of idling at first. The copy is made on the place's
/// object when the first finisher lands there (SetSkin).
class FinisherAnimationController final : public engine::Component {
public:
    struct Settings {
        bool isFirstPlace = false;
        std::string jumpAnimation = "jump";
        std::string idleAnimation = "idle";
        std::string idleBrakeAnimation = "idle_break";
        std::string idleBrakeTwoAnimation = "idle_break_two";
        std::string winAnimation = "win";
        float figureScale = 200.f;  ///< Canvas units per world unit of the finisher.
    };

    FinisherAnimationController() = default;
    explicit FinisherAnimationController(Settings settings) : settings(std::move(settings)) {}

    Settings settings;

    /// Takes the place's skeleton, when it has one already.
    void Initialize();
    /// Copies the finisher's skeleton, skin and slot colours onto the place (made on first use), fully
    /// opaque whatever the finisher's fade.
    void SetSkin(const engine::SkeletonAnimation& finisher);
    void SetFlyAnimation();
    void SetIdleAnimation();
    /// (Re)starts the idle routine; the brake clips start again from the first.
    void StartAutoSwitchingAnimations();
    void StopAutoSwitchingAnimations();
    [[nodiscard]] bool IsSwitching() const { return autoSwitch.Running(); }

    [[nodiscard]] engine::SkeletonAnimation* Skeleton() const { return skeletonGraphic.Get(); }
    /// The clip last set on track 0 (empty before any).
    [[nodiscard]] const std::string& CurrentAnimation() const { return current; }
    /// The brake clips played since the routine last started, in order.
    [[nodiscard]] const std::vector<std::string>& BrakesPlayed() const { return brakesPlayed; }

protected:
    void OnDestroy() override { StopAutoSwitchingAnimations(); }

private:
    void Play(const std::string& animation, bool loop);
    engine::Task<> AutoSwitchAnimations();

    engine::Handle<engine::SkeletonAnimation> skeletonGraphic;
    engine::RoutineHandle autoSwitch;
    std::string current;
    std::vector<std::string> brakesPlayed;
};

}  // namespace Lumiro
