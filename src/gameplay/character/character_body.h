#pragma once

#include <string>

#include "engine/core/math.h"
#include "gameplay/character/movement/character_movement.h"

namespace engine {
class Object;
}

namespace Lumiro::Character {

/// The cat's physical make-up and its feel. Units are world units (100 pixels): the cat is 0.9 tall.
struct CharacterBodySettings {
    engine::Vec2 size{0.7f, 0.9f};  ///< The body's box; its bottom edge is at the object's origin.
    /// Times the world's gravity (9.81): a heavy fall makes jumps short and snappy.
    float gravityScale = 6.f;
    /// The tuned movement: 7.5 units a second, a jump that rises at a steady speed while held.
    CharacterMovement::Settings movement = TunedMovement();
    /// The template of the puff played at the feet on each jump; empty: none.
    std::string jumpVFXTemplate;

    [[nodiscard]] static CharacterMovement::Settings TunedMovement();
};

/// Adds the body to `root`: a frictionless box (so that pressing into a wall in the air never holds
/// the cat to it), a dynamic rigidbody that never turns or sleeps and is drawn interpolated, the
/// touches detector, the jump effect and the movement. The object is tagged "Player".
void BuildCharacterBody(engine::Object& root, const CharacterBodySettings& settings = {});

}  // namespace Lumiro::Character
