/*
 * Turns two held buttons into a single horizontal force, with left counting -1 and right +1;
 * either button pointer may be null and then counts as not held.
 */
#include "gameplay/character/input/buttons_movement_provider.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace Lumiro::Controlls {

void ButtonsMovementProvider::OnEnable() {
    if (leftButton) leftButton->SetInteractable(true);
    if (rightButton) rightButton->SetInteractable(true);
}

float ButtonsMovementProvider::GetHorizontalMoveForce() const {
    if (!Enabled() || !GetObject().ActiveInHierarchy()) return 0.f;
    float left = leftButton && leftButton->IsDown() ? -1.f : 0.f;
    float right = rightButton && rightButton->IsDown() ? 1.f : 0.f;
    return std::clamp(left + right, -1.f, 1.f);
}

}  // namespace Lumiro::Controlls
