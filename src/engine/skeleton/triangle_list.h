#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// How a section of a triangle list is combined with what is behind it.
enum class DrawBlend : std::uint8_t { Normal, Additive, Multiply };

/// A vertex as skeletons and particle systems emit it. `uv` is a point of the picture in [0, 1] from
/// its bottom left (the drawing side maps it into the picture's atlas rectangle); the colour is straight
/// alpha, already tinted.
struct DrawVertex {
    Vec2 position{0.f};
    Vec2 uv{0.f};
    Color color = Color::White;
};

/// A run of triangles that share one picture and one blend mode.
struct DrawSection {
    std::string picture;  ///< A picture name of the art library, e.g. "characters/cat/head".
    DrawBlend blend = DrawBlend::Normal;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Coloured, textured triangles in draw order, in whatever space their maker was asked for (world space
/// for a scene, the object's own space for a renderer that applies the transform itself). This is all
/// the drawing side needs: the skeleton and particle cores know nothing of the GPU, cameras or canvases.
/// Consecutive triangles of the same picture and blend share a section.
struct TriangleList {
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawSection> sections;

    void Clear() {
        vertices.clear();
        indices.clear();
        sections.clear();
    }
    [[nodiscard]] bool Empty() const { return indices.empty(); }
    [[nodiscard]] size_t TriangleCount() const { return indices.size() / 3; }

    /// Starts (or continues) the section of this picture and blend; returns the index of the next vertex.
    std::uint32_t Begin(std::string_view picture, DrawBlend blend);
    /// Adds a triangle of vertices already added (indices relative to the whole list).
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds a quad from four corners given counter-clockwise from the bottom left, with the unit square
    /// of the picture over it.
    void AddQuad(std::string_view picture, DrawBlend blend, const Vec2 (&corners)[4], const Color& color);
    /// The distinct picture names, in first-use order.
    [[nodiscard]] std::vector<std::string> Pictures() const;
};

/// A component that makes a triangle list in its object's local space (a skeleton, a particle system) for
/// a TriangleListRenderer on the same object. The version grows whenever the list is rebuilt.
class TriangleListSource {
public:
    virtual ~TriangleListSource() = default;
    [[nodiscard]] virtual const TriangleList& GetTriangles() const = 0;
    [[nodiscard]] virtual std::uint64_t TrianglesVersion() const = 0;
};

}  // namespace engine
