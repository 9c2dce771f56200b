#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
}

namespace Lumiro::Room {

/// A pair of materials that dresses a room's art: one for its mask, one for its sprites. Two groups are
/// equal when they hold the same material objects.
struct MaterialGroup {
    engine::MaterialRef maskMaterial;
    engine::MaterialRef spriteMaterial;

    bool operator==(const MaterialGroup& other) const {
        return maskMaterial == other.maskMaterial && spriteMaterial == other.spriteMaterial;
    }
};

/// A level-editing tool on a room's art: picks one of its MaterialGroups and gives the mask its mask
/// material and the background, floor, bottom and colour-effect art, every descendant tagged
/// "InsideRoom" and every active renderer below the optional global root the sprite material.
class MaterialChanger final : public engine::Component {
public:
    /// The art objects it dresses; any may be left null.
    struct References {
        engine::Object* maskReference = nullptr;
        engine::Object* backgroundReference = nullptr;
        engine::Object* floorReference = nullptr;
        engine::Object* bottomReference = nullptr;
        engine::Object* colorEffectReference = nullptr;
        engine::Object* globalMaterialRoot =
            nullptr;  ///< Every active renderer below gets the sprite material.
    };

    MaterialChanger(References references, std::vector<MaterialGroup> groups);

    [[nodiscard]] const std::vector<MaterialGroup>& MaterialGroups() const { return materialGroups; }
    /// The indices a group may be chosen by: 0 to the number of groups minus 1.
    [[nodiscard]] std::vector<int> GetAvailableGroups() const;
    /// Chooses group `index` and applies it at once (a change of choice re-applies). Out of range: nothing.
    void SetGroupNumberToApply(int index);
    [[nodiscard]] int GroupNumberToApply() const { return groupNumberToApply; }

    /// The chosen group, applied to the references, the tagged descendants and the global root.
    void Apply();
    void ApplyMaterialGroup(const MaterialGroup& group);
    /// Every descendant of `root`, at any depth, tagged "InsideRoom" that has a renderer.
    void ApplyMaterialToChildren(engine::Object& root, const engine::MaterialRef& material);
    /// Every active renderer below `root`.
    void ApplyMaterialToAll(engine::Object& root, const engine::MaterialRef& material);

private:
    engine::Handle<engine::Object> maskReference, backgroundReference, floorReference, bottomReference,
        colorEffectReference, globalMaterialRoot;
    std::vector<MaterialGroup> materialGroups;
    int groupNumberToApply = 0;
};

}  // namespace Lumiro::Room

template <>
struct std::hash<Lumiro::Room::MaterialGroup> {
    size_t operator()(const Lumiro::Room::MaterialGroup& group) const noexcept {
        const size_t mask = std::hash<const void*>{}(group.maskMaterial.get());
        const size_t sprite = std::hash<const void*>{}(group.spriteMaterial.get());
        return mask ^ (sprite + 0x9e3779b97f4a7c15ull + (mask << 6) + (mask >> 2));
    }
};
