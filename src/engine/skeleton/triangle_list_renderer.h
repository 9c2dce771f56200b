#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/triangle_list.h"

namespace engine {

/// Draws the triangle list of the TriangleListSource on its object (a SkeletonAnimation, a ParticleSystem)
/// through the batching renderer: each section's picture comes from the art library by name, additive
/// and multiplied sections get materials of those blends, and the renderer's colour tints everything.
/// It rebuilds its geometry only when the source's list changes. Add it after the source.
class TriangleListRenderer final : public Renderable {
public:
    TriangleListRenderer() = default;

protected:
    void OnEnable() override;
    void Build(Geometry& out) override;
    void Refresh() override;
    [[nodiscard]] Texture* MainTexture() const override;

private:
    const SpriteRef& SpriteFor(const std::string& picture);
    const MaterialRef& MaterialFor(DrawBlend blend);

    const TriangleListSource* source = nullptr;
    std::uint64_t seenVersion = ~0ull;
    std::map<std::string, SpriteRef, std::less<>> sprites;
    MaterialRef additive, multiply;
    SpriteRef firstSprite;
    /// Build's scratch: for each vertex, the number of the last section that made it (from 1).
    std::vector<std::uint32_t> madeBy;
};

}  // namespace engine
