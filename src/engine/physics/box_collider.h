/*
 * Keeps a rectangle's full width and height and builds its shapes on request; a negative size is
 * stored as given, and only its magnitude counts when shapes are built.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// A rectangle of `size` around the offset.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = Vec2(1.f), ColliderSettings settings = {})
        : Collider(settings), size(size) {}
    [[nodiscard]] Vec2 Size() const { return size; }
    void SetSize(Vec2 value);
    bool BuildShapes(const Mat3& localToBody, std::vector<ColliderShape>& out,
                     std::string& problem) const override;

private:
    Vec2 size;
};

}  // namespace engine
