#pragma once

#include <set>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace Lumiro::Utilites {

/// Which interface element is on top under a screen point, across every canvas of the loaded scenes.
/// The canvases are those that exist when the instance is made (inactive ones included), ordered by
/// sorting order, highest first (equal orders keep the order of the scene tree); canvases made later
/// are not seen, and canvases destroyed since are skipped. So an element of a canvas with a higher
/// sorting order wins over a lower canvas whatever the kind of either. Within a canvas the hits come
/// topmost first. Points are screen pixels from the top left. One instance per scene; main thread.
class UIUtilities {
public:
    using ObjectSet = std::set<const engine::Object*>;

    /// Captures the canvases of the active and the persistent scene. The engine must outlive it.
    explicit UIUtilities(engine::Engine& engine);

    /// The elements under the point, canvas by canvas, topmost first, without those whose object is in
    /// `ignoredElements`.
    [[nodiscard]] std::vector<engine::UiHit> GetUIElementsUnderPoint(
        engine::Vec2 screenPosition, const ObjectSet* ignoredElements = nullptr) const;
    /// Whether the first remaining hit is `targetElement` (false without hits).
    [[nodiscard]] bool IsTopElement(engine::Vec2 screenPosition, const engine::Object& targetElement,
                                    const ObjectSet* ignoredElements = nullptr) const;
    /// Whether the first remaining hit is one of `targetElements` (false without hits).
    [[nodiscard]] bool IsTopElements(engine::Vec2 screenPosition, const ObjectSet& targetElements,
                                     const ObjectSet* ignoredElements = nullptr) const;

    [[nodiscard]] const std::vector<engine::Handle<engine::Canvas>>& OrderedCanvases() const {
        return orderedCanvases;
    }

    // The same over a canvas list of the caller's (in the order given).
    [[nodiscard]] static std::vector<engine::UiHit> GetUIElementsUnderPoint(
        engine::UiSystem& ui, std::span<const engine::Handle<engine::Canvas>> canvases,
        engine::Vec2 screenPosition, const ObjectSet* ignoredElements = nullptr);
    [[nodiscard]] static bool IsTopElement(engine::UiSystem& ui,
                                           std::span<const engine::Handle<engine::Canvas>> canvases,
                                           engine::Vec2 screenPosition, const engine::Object& targetElement,
                                           const ObjectSet* ignoredElements = nullptr);
    [[nodiscard]] static bool IsTopElements(engine::UiSystem& ui,
                                            std::span<const engine::Handle<engine::Canvas>> canvases,
                                            engine::Vec2 screenPosition, const ObjectSet& targetElements,
                                            const ObjectSet* ignoredElements = nullptr);
    /// Every canvas of the loaded scenes, inactive ones included, by sorting order, highest first.
    [[nodiscard]] static std::vector<engine::Handle<engine::Canvas>> CollectCanvases(engine::Engine& engine);

private:
    engine::UiSystem& ui;
    std::vector<engine::Handle<engine::Canvas>> orderedCanvases;
};

}  // namespace Lumiro::Utilites
