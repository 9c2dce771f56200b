/*
 * Decides which touches a full-screen graphic catches by installing a filter on it that reads the
 * current target at each raycast, so SetTarget takes effect without changing the graphic again.
 */
#include "menus/tutorial/tutorial_blocker.h"

#include "engine/scene/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace Lumiro::Tutorial {

void TutorialBlocker::OnCreate() {
    if (engine::Graphic* overlay = Overlay()) {
        // The graphic holds this filter and may outlast this component; the life watch is tested
        // first, so a destroyed blocker is not used.
        overlay->raycastFilter = [life = Watch(), this](engine::Vec2 screen) {
            return life.Alive() && IsRaycastLocationValid(screen);
        };
        overlay->SetRaycastTarget(blockRaycasts);
    }
}

bool TutorialBlocker::IsRaycastLocationValid(engine::Vec2 screen) const {
    engine::RectTransform* target = currentTarget.Get();
    if (!target) return true;
    return !target->ContainsScreenPoint(screen);
}

void TutorialBlocker::SetTarget(engine::RectTransform* target) {
    currentTarget = target;
}

engine::RectTransform* TutorialBlocker::CurrentTarget() const {
    return currentTarget.Get();
}

void TutorialBlocker::SetBlockRaycasts(bool shouldBlock) {
    // Kept even when there is no graphic yet, as OnCreate applies it.
    blockRaycasts = shouldBlock;
    if (engine::Graphic* overlay = Overlay()) overlay->SetRaycastTarget(shouldBlock);
}

bool TutorialBlocker::BlocksRaycasts() const {
    return blockRaycasts;
}

engine::Graphic* TutorialBlocker::Overlay() const {
    return GetObject().Get<engine::Graphic>();
}

}  // namespace Lumiro::Tutorial
