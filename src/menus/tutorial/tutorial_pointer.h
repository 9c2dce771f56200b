#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace Lumiro::Tutorial {

class TutorialBlocker;

/// How one pointer step behaves. Distances are canvas units unless named otherwise.
struct PointerStepSettings {
    bool blockInteraction = true;         ///< Only the target takes touches while the finger shows.
    std::optional<float> appearDelay;     ///< Seconds of game time; none: wait for the target to settle.
    std::optional<float> customRotation;  ///< Degrees; set: the finger goes above the target at this angle.
    engine::Vec2 fingerOffset{0.f};
    bool completeOnTouch = false;  ///< The press inside the target completes the step, not its release.
    bool isSwipeStep = false;
    engine::Vec2 swipeDirection{1.f, 0.f};
    float swipeDistance = 100.f;
    float swipeDetectionThreshold = 50.f;  ///< Screen pixels a swipe must travel.
    /// Keys (by name) that do what the target teaches: holding one completes the step, so a player on
    /// the keyboard is never held by a finger pointing at an on-screen button.
    std::vector<std::string> completeOnKeys;
};

/// The animated finger of the first-run tutorials. One step (ShowTargetAsync) waits for its target to
/// exist and stand still, shows the finger beside it, lets only the target take touches (through the
/// blocker), waits for a tap on it or a swipe across it and hides the finger. A target destroyed or
/// hidden while the finger waits ends the step as if it had been done; the blocker is always released
/// when a step ends, however it ends.
///
/// Lives on the tutorial canvas; the finger and the blocker are its parts and are inactive between steps.
class TutorialPointer final : public engine::Component {
public:
    struct Settings {
        float pointerDistance = 60.f;  ///< Canvas units from the target's centre to the fingertip, at least.
        /// The fingertip goes at least this fraction of the target's half size from its centre.
        float edgeReach = 0.7f;
        float tapOffset = 20.f;    ///< Canvas units the tap hint travels.
        float tapDuration = 0.3f;  ///< Seconds, one way of the tap hint.
    };
    struct Parts {
        TutorialBlocker* blocker = nullptr;
        engine::RectTransform* fingerRect = nullptr;  ///< Drawn upright pointing up; anchored at the centre.
        engine::RectTransform* canvasRect = nullptr;  ///< The finger's parent, in whose space it is placed.
    };

    TutorialPointer() = default;
    explicit TutorialPointer(Settings s) : settings(s) {}
    void SetParts(const Parts& parts);

    /// Runs one step; completes when it is done (or its target is gone).
    engine::Task<> ShowTargetAsync(engine::Handle<engine::RectTransform> target, PointerStepSettings step);

    /// Waits (50 ms checks of game time) until the target has neither moved nor rescaled for
    /// `stableDuration` seconds and is not scaled to nothing.
    engine::Task<> WaitForRectToSettle(engine::Handle<engine::RectTransform> target, float stableDuration);
    /// Places the finger beside the target, on the side facing the middle of the screen and pointing at
    /// it: below a target in the top 30 % of the canvas (0 degrees), above one in the lowest 30 % (180),
    /// else right of a target on the left half (90) or left of one on the right half (-90). A custom
    /// rotation puts it above at that angle. Then pops it in.
    void ShowFinger(const engine::RectTransform& target, std::optional<float> customRotation,
                    engine::Vec2 fingerOffset);
    engine::Task<> WaitForClickAsync(engine::Handle<engine::RectTransform> target, bool completeOnTouch,
                                     std::vector<std::string> keys);
    engine::Task<> WaitForSwipeAsync(engine::Handle<engine::RectTransform> target, engine::Vec2 swipeDir,
                                     float swipeDistance, float swipeThreshold,
                                     std::vector<std::string> keys);
    engine::Task<> HideFingerAsync();
    /// The target exists and is active in the scene.
    [[nodiscard]] static bool IsTargetValid(const engine::Handle<engine::RectTransform>& target);

    [[nodiscard]] const Settings& GetSettings() const { return settings; }
    [[nodiscard]] engine::Object* Finger() const;

protected:
    void OnCreate() override;

private:
    [[nodiscard]] bool AnyKeyHeld(const std::vector<std::string>& keys) const;
    void KillTween(engine::Tween& tween);

    Settings settings;
    engine::Handle<TutorialBlocker> blocker;
    engine::Handle<engine::RectTransform> fingerRect;
    engine::Handle<engine::RectTransform> canvasRect;
    engine::Tween scaleTween;
    engine::Tween tapTween;
};

}  // namespace Lumiro::Tutorial
