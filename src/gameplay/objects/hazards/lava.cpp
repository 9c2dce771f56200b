/*
 * Filters collisions by the angle between contact normal and lethal direction, and passes the
 * first match to the death trigger.
 */
#include "gameplay/objects/hazards/lava.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collision.h"
#include "gameplay/character/character_object.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects::Obstacles {

float Lava::Angle(engine::Vec3 from, engine::Vec3 to) {
    double denominator = std::sqrt(double(glm::dot(from, from)) * double(glm::dot(to, to)));
    if (denominator < 1e-15) return 0.f;
    // Rounding can push the cosine just past 1, where acos gives NaN; the threshold comparison
    // would then fail for a perfectly aligned contact.
    double cosine = std::clamp(double(glm::dot(from, to)) / denominator, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine)) * 57.29578f;
}

void Lava::HandleCollisionEnter(const engine::Collision& collision) {
    Character::CharacterObject* character = nullptr;
    if (!Lumiro::Utilites::PlayerChecker::IsPlayer(collision, character)) return;
    for (const engine::ContactPoint& contact : collision.contacts) {
        // A normal of (0.707, -0.707) is 45 degrees from (0, -1), so it kills at a threshold of 50
        // but not at 40.
        if (Angle({contact.normal, 0.f}, settings.validDirection) <= settings.contactThreshold) {
            TryInvokeDeath(collision.GetObject());
            return;
        }
    }
}

}  // namespace Lumiro::Objects::Obstacles
