/*
 * Keeps rivals' nicknames from covering each other by lifting some of them. Arrange collects the
 * resting boxes of the active figures in its own scene, sorts them, and places them one by one,
 * raising each box above the placed ones it meets. The resulting lift goes back to the figure and
 * also feeds the sorting of a later pass.
 */
#include "gameplay/rivals/replay/nickname_stack.h"

#include <algorithm>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "gameplay/rivals/replay/skeleton_rival_figure.h"

namespace Lumiro::Bots {

void NicknameStack::Arrange() {
    struct Entry {
        SkeletonRivalFigure* figure;
        engine::Rect rest;
    };
    std::vector<Entry> entries;
    const engine::Scene& scene = GetScene();
    for (SkeletonRivalFigure* figure : GetWorld().Slot<Figures>().list) {
        // The figure list belongs to the world, so figures from other scenes are filtered out
        // here.
        if (&figure->GetScene() != &scene) continue;
        auto rest = figure->NicknameRestingBox();
        if (!rest || !figure->GetObject().ActiveInHierarchy()) continue;
        entries.push_back({figure, *rest});
    }
    // Who is already higher in a stack stays higher; otherwise the lower name takes the lower place.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        float liftA = a.figure->NicknameLiftTarget(), liftB = b.figure->NicknameLiftTarget();
        if (liftA != liftB) return liftA < liftB;
        return a.rest.min.y < b.rest.min.y;
    });
    std::vector<engine::Rect> placed;
    placed.reserve(entries.size());
    for (const Entry& entry : entries) {
        // Starts from the resting box and not the lifted one, so a name comes back down once
        // nothing is in its way.
        engine::Rect box = entry.rest;
        // Rise over every placed name it meets; each rise can only meet names higher up.
        for (bool moved = true; moved;) {
            moved = false;
            for (const engine::Rect& other : placed) {
                const bool overlaps = box.min.x < other.max.x && other.min.x < box.max.x &&
                                      box.min.y < other.max.y + settings.gap && other.min.y < box.max.y;
                if (!overlaps) continue;
                // With a gap of 0.05, a box from 1.0 to 1.3 that meets one ending at 1.2 rises by
                // 0.25, to 1.25 to 1.55.
                const float rise = other.max.y + settings.gap - box.min.y;
                box.min.y += rise;
                box.max.y += rise;
                // A rise may bring the box into a name already passed in this loop, so the whole
                // list is checked again.
                moved = true;
            }
        }
        entry.figure->SetNicknameLift(box.min.y - entry.rest.min.y);
        placed.push_back(box);
    }
}

}  // namespace Lumiro::Bots
