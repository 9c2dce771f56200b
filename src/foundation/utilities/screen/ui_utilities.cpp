/*
 * Finds which interface elements lie under a screen point and which is on top. The constructor
 * takes a sorted snapshot of the canvases; the instance queries pass it, with the toolkit's UI
 * system, to the static versions that do the work. Both top-element tests build the full filtered
 * hit list and look only at its first entry, so the order of the canvas list decides the answer.
 */
#include "foundation/utilities/screen/ui_utilities.h"

#include <algorithm>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace Lumiro::Utilites {

using engine::Canvas;
using engine::Handle;
using engine::UiHit;

UIUtilities::UIUtilities(engine::Engine& engine)
    : ui(engine.GetUi()), orderedCanvases(CollectCanvases(engine)) {}

// Gathers raw pointers while walking the trees, sorts them, then turns them into handles, which
// later queries can check for canvases that are gone.
std::vector<Handle<Canvas>> UIUtilities::CollectCanvases(engine::Engine& engine) {
    std::vector<Canvas*> found;
    engine::World& world = engine.GetWorld();
    // The active scene is walked first, so on equal sorting orders its canvases come before those
    // of the persistent scene.
    for (engine::Scene* scene : {&world.ActiveScene(), &world.PersistentScene()}) {
        for (size_t i = 0; i < scene->RootCount(); ++i) {
            scene->Root(i).ForEachInTree([&](engine::Object& o) {
                for (Canvas* c : o.GetAll<Canvas>()) found.push_back(c);
            });
        }
    }
    // The sort must be stable: equal orders then keep the order in which the walk found them.
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() > b->SortingOrder(); });
    return {found.begin(), found.end()};
}

std::vector<UiHit> UIUtilities::GetUIElementsUnderPoint(engine::UiSystem& ui,
                                                        std::span<const Handle<Canvas>> canvases,
                                                        engine::Vec2 screenPosition,
                                                        const ObjectSet* ignoredElements) {
    // One raycast of the toolkit, regrouped by canvas in the order asked for; each canvas's hits keep
    // their topmost-first order.
    std::vector<UiHit> all = ui.RaycastAll(screenPosition);
    // If the raycast gives A1, B1, A2 and the canvases are B, A, the result is B1, A1, A2. Hits on
    // a canvas outside the list are dropped, and a canvas listed twice would give its hits twice.
    std::vector<UiHit> hits;
    for (const Handle<Canvas>& handle : canvases) {
        Canvas* canvas = handle.Get();
        if (!canvas) continue;
        for (const UiHit& hit : all)
            if (hit.canvas == canvas) hits.push_back(hit);
    }
    if (ignoredElements) {
        // Runs from the back, so an erase shifts only entries already checked. The test i-- > 0
        // compares before it decrements, so the unsigned index ends cleanly at 0 and an empty list
        // skips the loop.
        for (size_t i = hits.size(); i-- > 0;)
            if (ignoredElements->count(hits[i].object))
                hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return hits;
}

bool UIUtilities::IsTopElement(engine::UiSystem& ui, std::span<const Handle<Canvas>> canvases,
                               engine::Vec2 screenPosition, const engine::Object& targetElement,
                               const ObjectSet* ignoredElements) {
    auto hits = GetUIElementsUnderPoint(ui, canvases, screenPosition, ignoredElements);
    // Compares object identity: a hit on a child of the target is not a hit on the target. Callers
    // who want children to count pass them all to IsTopElements.
    return !hits.empty() && hits.front().object == &targetElement;
}

bool UIUtilities::IsTopElements(engine::UiSystem& ui, std::span<const Handle<Canvas>> canvases,
                                engine::Vec2 screenPosition, const ObjectSet& targetElements,
                                const ObjectSet* ignoredElements) {
    auto hits = GetUIElementsUnderPoint(ui, canvases, screenPosition, ignoredElements);
    return !hits.empty() && targetElements.count(hits.front().object) > 0;
}

std::vector<UiHit> UIUtilities::GetUIElementsUnderPoint(engine::Vec2 screenPosition,
                                                        const ObjectSet* ignoredElements) const {
    return GetUIElementsUnderPoint(ui, orderedCanvases, screenPosition, ignoredElements);
}

bool UIUtilities::IsTopElement(engine::Vec2 screenPosition, const engine::Object& targetElement,
                               const ObjectSet* ignoredElements) const {
    return IsTopElement(ui, orderedCanvases, screenPosition, targetElement, ignoredElements);
}

bool UIUtilities::IsTopElements(engine::Vec2 screenPosition, const ObjectSet& targetElements,
                                const ObjectSet* ignoredElements) const {
    return IsTopElements(ui, orderedCanvases, screenPosition, targetElements, ignoredElements);
}

}  // namespace Lumiro::Utilites
