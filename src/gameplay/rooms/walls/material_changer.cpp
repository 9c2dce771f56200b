/*
 * Spreads the chosen group's two materials over a room's art. Choosing a valid group stores its
 * index and runs Apply, which works in three passes: the named references, then the tagged
 * descendants of this object, then the global root if set. The passes may reach the same renderer,
 * and the last to do so decides its material.
 */
#include "gameplay/rooms/walls/material_changer.h"

#include "engine/render/renderable.h"
#include "engine/scene/object.h"

namespace Lumiro::Room {

namespace {

// Null objects and objects without a renderer are passed over, so callers can hand on unset
// references.
void SetOn(engine::Object* o, const engine::MaterialRef& material) {
    if (!o) return;
    if (auto* renderer = o->Get<engine::Renderable>()) renderer->SetMaterial(material);
}

}  // namespace

MaterialChanger::MaterialChanger(References r, std::vector<MaterialGroup> groups)
    : maskReference(r.maskReference),
      backgroundReference(r.backgroundReference),
      floorReference(r.floorReference),
      bottomReference(r.bottomReference),
      colorEffectReference(r.colorEffectReference),
      globalMaterialRoot(r.globalMaterialRoot),
      materialGroups(std::move(groups)) {}

std::vector<int> MaterialChanger::GetAvailableGroups() const {
    std::vector<int> indices;
    indices.reserve(materialGroups.size());
    for (int i = 0; i < static_cast<int>(materialGroups.size()); ++i) indices.push_back(i);
    return indices;
}

void MaterialChanger::SetGroupNumberToApply(int index) {
    // A refused index leaves the earlier choice and the art as they were.
    if (index < 0 || index >= static_cast<int>(materialGroups.size())) return;
    groupNumberToApply = index;
    Apply();
}

void MaterialChanger::Apply() {
    if (materialGroups.empty()) return;
    // The index is in range here: it starts at 0, the setter admits just valid ones and the list
    // keeps its size after construction.
    const MaterialGroup& group = materialGroups[static_cast<size_t>(groupNumberToApply)];
    ApplyMaterialGroup(group);
    ApplyMaterialToChildren(GetObject(), group.spriteMaterial);
    if (globalMaterialRoot) ApplyMaterialToAll(*globalMaterialRoot, group.spriteMaterial);
}

void MaterialChanger::ApplyMaterialGroup(const MaterialGroup& group) {
    SetOn(maskReference.Get(), group.maskMaterial);
    for (engine::Object* art :
         {backgroundReference.Get(), floorReference.Get(), colorEffectReference.Get(), bottomReference.Get()})
        SetOn(art, group.spriteMaterial);
}

void MaterialChanger::ApplyMaterialToChildren(engine::Object& root, const engine::MaterialRef& material) {
    root.ForEachInTree([&root, &material](engine::Object& o) {
        // The root itself is left out even when it carries the tag.
        if (&o != &root && o.CompareTag("InsideRoom")) SetOn(&o, material);
    });
}

void MaterialChanger::ApplyMaterialToAll(engine::Object& root, const engine::MaterialRef& material) {
    for (engine::Renderable* renderer : root.GetAllInChildren<engine::Renderable>(false))
        renderer->SetMaterial(material);
}

}  // namespace Lumiro::Room
