#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/renderable.h"
#include "engine/render/sprite.h"

namespace engine {

/// A vertex of a mesh as given: local position, texture coordinates (of the texture, or in [0, 1] of
/// the sprite when a sprite is set) and a straight-alpha colour.
struct MeshVertex {
    Vec2 position{0.f};
    Vec2 uv{0.f};
    Color color = Color::White;
};

/// Draws arbitrary 2D triangles: room masks, skeleton attachments, generated shapes. Sections split
/// the indices among textures and materials (a skeleton's slots with their own blend modes).
class MeshRenderer final : public Renderable {
public:
    struct Section {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        TextureRef texture;    ///< Null: the mesh's texture.
        MaterialRef material;  ///< Null: the mesh's material.
    };

    MeshRenderer() = default;

    /// Replaces the mesh. `indices` are triangles into `vertices`. Cheap enough to call every frame.
    void SetMesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);
    /// A filled polygon (convex, or star-shaped around its first point), untextured unless a texture or
    /// sprite is set, whose texture coordinates span its bounds.
    void SetPolygon(std::span<const Vec2> points, Color color = Color::White);
    void SetSections(std::vector<Section> sections);
    /// Texture coordinates address the whole texture.
    void SetTexture(TextureRef texture);
    /// Texture coordinates in [0, 1] address the sprite's rectangle of its atlas page.
    void SetSprite(SpriteRef sprite);

    [[nodiscard]] const std::vector<MeshVertex>& Vertices() const { return vertices; }
    [[nodiscard]] const std::vector<std::uint32_t>& Indices() const { return indices; }

protected:
    void Build(Geometry& out) override;
    [[nodiscard]] Texture* MainTexture() const override;

private:
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Section> sections;
    TextureRef texture;
    SpriteRef sprite;
};

}  // namespace engine
