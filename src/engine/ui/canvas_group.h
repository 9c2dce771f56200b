#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Settings for a whole subtree of interface elements: its opacity (multiplied down the tree and into
/// every graphic's colour), whether its controls react, and whether it takes raycasts at all.
class CanvasGroup final : public Component {
public:
    CanvasGroup() = default;
    explicit CanvasGroup(float a) : alpha(a) {}

    [[nodiscard]] float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a < 0.f ? 0.f : (a > 1.f ? 1.f : a); }
    [[nodiscard]] bool Interactable() const { return interactable; }
    void SetInteractable(bool v) { interactable = v; }
    [[nodiscard]] bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts = v; }
    /// Starts afresh below here: the groups above do not count.
    bool ignoreParentGroups = false;

private:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Whether the groups above (and on) `object` let controls react.
bool GroupsAllowInteraction(const class Object& object);
/// The opacity of the groups above (and on) `object`.
float GroupAlpha(const class Object& object);

}  // namespace engine
