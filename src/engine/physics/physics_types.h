#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Collider;

/// A set of the 32 object layers (Object::Layer): bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = 0xffffffffu;
inline constexpr LayerMask NoLayers = 0u;
/// The mask of one layer (0 to 31).
constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? (LayerMask{1} << layer) : NoLayers;
}

/// How a body moves. Dynamic bodies fall and are pushed; kinematic bodies move only by their velocity
/// (or MovePosition) and push dynamic ones; static bodies stay where their object puts them.
enum class BodyType { Dynamic, Kinematic, Static };

/// Force: a push over the next step (units of mass x units / s^2). Impulse: an instant change of
/// momentum (mass x units / s).
enum class ForceMode { Force, Impulse };

/// What an overlap query or a ray takes into account.
struct QueryFilter {
    LayerMask layers = AllLayers;  ///< Only colliders whose object's layer is in this set.
    bool hitTriggers = true;       ///< Whether trigger colliders are found too.
};

/// One collider met by a ray.
struct RaycastHit {
    Collider* collider = nullptr;  ///< The collider hit; nullptr when nothing was hit.
    Vec2 point{0.f};               ///< World point of the hit.
    Vec2 normal{0.f};              ///< Surface normal there, pointing back towards the ray's origin side.
    float distance = 0.f;          ///< From the origin, in units; 0 when the ray starts inside the collider.
    float fraction = 0.f;          ///< distance / the ray's length.
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
