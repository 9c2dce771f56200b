/*
 * Turns a horizontal mover back when the player's cat touches it from the side that the touch
 * filter accepts. The mover is given or looked up at creation, and each new collision then passes
 * the player test and the contact test before the mover is told to invert.
 */
#include "gameplay/character/view/horizontal_mover_touch_detector.h"

#include "engine/scene/object.h"
#include "gameplay/character/character_object.h"
#include "gameplay/objects/movers/horizontal_mover.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro {

HorizontalMoverTouchDetector::HorizontalMoverTouchDetector(Objects::Obstacles::HorizontalMover* mover)
    : horizontalMover(mover) {}

void HorizontalMoverTouchDetector::OnCreate() {
    // A mover passed to the constructor wins over the lookup.
    if (!horizontalMover) horizontalMover = GetObject().GetInParent<Objects::Obstacles::HorizontalMover>();
}

void HorizontalMoverTouchDetector::OnCollisionEnter(const engine::Collision& collision) {
    Character::CharacterObject* player = nullptr;
    if (!horizontalMover || !Utilites::PlayerChecker::IsPlayer(collision, player)) return;
    if (bottomTouch.IsTouched(collision.contacts)) horizontalMover->InvertDirection();
}

}  // namespace Lumiro
