#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "menus/tutorial/tutorial_pointer.h"

namespace engine {
class RectTransform;
}

namespace Lumiro::Tutorial {

/// One authored step of a tutorial. `target` is an element of the scene; `targetNames` name one for
/// data files: the manager takes the first object shown in the scene under any of these names (a
/// screen may use one of several names for its back button). A step with neither gets its target at
/// run time through TutorialManager::ResolveStep(id, ...).
struct TutorialStepEntry {
    std::string id;
    engine::Handle<engine::RectTransform> target;
    std::vector<std::string> targetNames;
    /// Skipped when no target is shown within a second of reaching the step (a back button of a screen
    /// that may not be open), instead of waiting for one.
    bool optional = false;
    bool blocksInteraction = true;
    bool completeOnTouch = false;
    bool useAppearDelay = false;
    float appearDelay = 0.5f;  ///< Seconds.
    bool useCustomRotation = false;
    float customRotation = 0.f;  ///< Degrees.
    engine::Vec2 fingerOffset{0.f};
    bool isSwipeStep = false;
    engine::Vec2 swipeDirection{1.f, 0.f};
    float swipeDistance = 100.f;
    float swipeDetectionThreshold = 50.f;     ///< Screen pixels.
    std::vector<std::string> completeOnKeys;  ///< Keys that do what the step teaches.
};

struct TutorialSequenceEntry {
    std::string name;
    std::vector<TutorialStepEntry> steps;
};

/// The run-time form of a step: its settings, copied once, and its target, which is the authored one
/// or the one handed over later. A destroyed target counts as none, so the step waits for another.
class TutorialStep {
public:
    TutorialStep() = default;
    explicit TutorialStep(const TutorialStepEntry& entry);

    [[nodiscard]] const std::string& Id() const { return id; }
    /// Names of the scene objects the step may point at, when it was authored with them.
    [[nodiscard]] const std::vector<std::string>& TargetNames() const { return targetNames; }
    [[nodiscard]] bool Optional() const { return optional; }
    [[nodiscard]] const PointerStepSettings& Settings() const { return settings; }
    [[nodiscard]] engine::RectTransform* Target() const { return target.Get(); }
    void SetTarget(engine::RectTransform* value);
    [[nodiscard]] bool IsResolved() const { return target.Get() != nullptr; }
    /// Takes `value` only while the step has no live target.
    void Resolve(engine::RectTransform* value);
    /// Waits, a frame at a time, until the step has a target and returns it.
    engine::Task<engine::RectTransform*> WaitUntilReadyAsync();

private:
    std::string id;
    std::vector<std::string> targetNames;
    bool optional = false;
    PointerStepSettings settings;
    engine::Handle<engine::RectTransform> target;
};

}  // namespace Lumiro::Tutorial
