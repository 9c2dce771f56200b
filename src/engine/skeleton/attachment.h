#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class AttachmentType : std::uint8_t {
    Region,  ///< A picture as a rectangle placed in its bone's space.
    Mesh,    ///< A picture cut into triangles, bound to one bone or weighted over several.
};

/// One weighted influence of a mesh vertex: the vertex's position in that bone's space and its share.
struct MeshWeight {
    int bone = 0;  ///< Index into the skeleton's bones.
    Vec2 position{0.f};
    float weight = 1.f;
};

/// What a slot shows. Attachments belong to skins and are shared, never changed, by the skeletons that
/// show them. Sizes and positions are world units in the space of the slot's bone.
struct Attachment {
    AttachmentType type = AttachmentType::Region;
    std::string name;     ///< The attachment's own name (the key in its skin may differ only by use).
    std::string picture;  ///< Picture name of the art library; the attachment's name when not given.
    Color color = Color::White;

    // --- region ---------------------------------------------------------------------------------------
    Vec2 offset{0.f};      ///< Centre of the rectangle in the bone's space.
    float rotation = 0.f;  ///< Degrees, counter-clockwise.
    Vec2 scale{1.f};
    Vec2 size{1.f};  ///< Width and height before scaling.

    // --- mesh -----------------------------------------------------------------------------------------
    std::vector<Vec2> uvs;                 ///< One per vertex, in [0, 1] of the picture from its bottom left.
    std::vector<std::uint32_t> triangles;  ///< Three vertex indices a triangle.
    /// Unweighted: one position per vertex in the slot bone's space. Empty when weighted.
    std::vector<Vec2> vertices;
    /// Weighted: for vertex i, weightCounts[i] consecutive entries of weights.
    std::vector<std::uint32_t> weightCounts;
    std::vector<MeshWeight> weights;

    [[nodiscard]] bool Weighted() const { return !weightCounts.empty(); }
    [[nodiscard]] size_t VertexCount() const { return uvs.size(); }

    /// The four corners of a region in its bone's space, counter-clockwise from the bottom left.
    void RegionCorners(Vec2 (&out)[4]) const;
};

using AttachmentRef = std::shared_ptr<const Attachment>;

}  // namespace engine
