/*
 * Builds the run-time step from its authored entry and holds the target, which may arrive after
 * construction.
 */
#include "menus/tutorial/tutorial_step.h"

#include "engine/tasks/waits.h"
#include "engine/ui/rect_transform.h"

namespace Lumiro::Tutorial {

TutorialStep::TutorialStep(const TutorialStepEntry& entry)
    : id(entry.id), targetNames(entry.targetNames), optional(entry.optional), target(entry.target) {
    settings.blockInteraction = entry.blocksInteraction;
    // The entry's delay holds 0.5 even when unused, so the flag decides; without it the optional
    // stays empty.
    if (entry.useAppearDelay) settings.appearDelay = entry.appearDelay;
    if (entry.useCustomRotation) settings.customRotation = entry.customRotation;
    settings.fingerOffset = entry.fingerOffset;
    settings.completeOnTouch = entry.completeOnTouch;
    settings.isSwipeStep = entry.isSwipeStep;
    settings.swipeDirection = entry.swipeDirection;
    settings.swipeDistance = entry.swipeDistance;
    settings.swipeDetectionThreshold = entry.swipeDetectionThreshold;
    settings.completeOnKeys = entry.completeOnKeys;
}

void TutorialStep::SetTarget(engine::RectTransform* value) {
    target = value;
}

void TutorialStep::Resolve(engine::RectTransform* value) {
    // The first live target wins here, whereas SetTarget replaces it unconditionally.
    if (!IsResolved()) target = value;
}

// Nothing suspends between the last check and the return, so the result is not null.
engine::Task<engine::RectTransform*> TutorialStep::WaitUntilReadyAsync() {
    while (!IsResolved()) co_await engine::NextFrame();
    co_return target.Get();
}

}  // namespace Lumiro::Tutorial
