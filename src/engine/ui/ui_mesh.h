#pragma once

#include <cstdint>
#include <span>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/render/texture.h"

namespace engine {

/// What a Graphic adds to its canvas's drawing: triangles in the element's local space (canvas units)
/// with a texture and a material. The canvas sets the transform to its own space, the opacity of the
/// groups above and the material that keeps the element inside its masks before each graphic.
class UiMesh {
public:
    explicit UiMesh(Geometry& out) : geometry(out) {}

    /// Element local space to the canvas renderer's space.
    void SetTransform(const Mat3& elementToCanvas) { transform = elementToCanvas; }
    /// Multiplies every colour's alpha (canvas groups).
    void SetAlpha(float alpha) { alphaScale = alpha; }
    [[nodiscard]] float Alpha() const { return alphaScale; }
    /// The material for graphics without their own: it carries the masks' stencil test.
    void SetDefaultMaterial(MaterialRef m) { defaultMaterial = std::move(m); }
    [[nodiscard]] const MaterialRef& DefaultMaterial() const { return defaultMaterial; }

    /// Texture and material of what follows; a null material is the default one.
    void Use(const TextureRef& texture, const MaterialRef& material = nullptr);

    /// A quad: corners bottom left, bottom right, top right, top left, with their texture coordinates.
    /// `local` gives the corners' place in [0, 1] of the drawn shape (effect shaders read it).
    void AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], const Color& color,
                 const Vec2 (&local)[4] = UnitCorners);
    /// An axis-aligned rectangle; `uvTopLeft` and `uvBottomRight` as textures count them.
    void AddRect(const Rect& r, Vec2 uvTopLeft, Vec2 uvBottomRight, const Color& color);
    /// A convex polygon (a fan from the first point), each point with its texture coordinate.
    void AddFan(std::span<const Vec2> points, std::span<const Vec2> uvs, const Color& color,
                const Rect& shape);

    [[nodiscard]] std::uint32_t VertexCount() const {
        return static_cast<std::uint32_t>(geometry.vertices.size());
    }
    [[nodiscard]] std::uint32_t IndexCount() const {
        return static_cast<std::uint32_t>(geometry.indices.size());
    }
    /// Draws the indices [first, first + count) again with another material (masks erase their bit).
    void Repeat(std::uint32_t firstIndex, std::uint32_t count, const TextureRef& texture,
                const MaterialRef& material);
    /// Draws the indices [first, end) again, each with the texture it had, with another material.
    void RepeatRange(std::uint32_t firstIndex, std::uint32_t endIndex, const MaterialRef& material);

    static constexpr Vec2 UnitCorners[4] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};

private:
    void Split();
    [[nodiscard]] Vec2 Apply(Vec2 p) const {
        return {transform[0][0] * p.x + transform[1][0] * p.y + transform[2][0],
                transform[0][1] * p.x + transform[1][1] * p.y + transform[2][1]};
    }

    Geometry& geometry;
    Mat3 transform{1.f};
    float alphaScale = 1.f;
    MaterialRef defaultMaterial;
    TextureRef texture;
    MaterialRef material;
    bool started = false;
};

}  // namespace engine
