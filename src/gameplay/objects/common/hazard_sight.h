#pragma once

#include "engine/core/math.h"

namespace engine {
class Component;
class Resolver;
}  // namespace engine

namespace Lumiro::Character {
class CharacterProvider;
}

namespace Lumiro::Objects {

/// Tells a hazard whose motion follows the race clock alone whether anyone can see or meet it now.
/// Out of play (no camera that draws its layer had any of its reach within a view's size of its view at
/// the last frame drawn, and the cat is farther than CatMargin from that reach) it may leave its object,
/// and so its collider and picture, where they are: it keeps its own account of where it is and puts
/// the object there as soon as it comes back into play, so when it is seen or met never changes where
/// it is. While frames are not drawn, or before the cat exists, everything is in play.
class HazardSight {
public:
    /// Units around the reach: far more than the cat runs in a physics step.
    static constexpr float CatMargin = 4.f;

    void Inject(engine::Resolver& resolver);
    /// `reach`: a world rectangle holding everywhere the hazard can be drawn or touched for now.
    [[nodiscard]] bool InPlay(const engine::Component& hazard, const engine::Rect& reach) const;

private:
    Character::CharacterProvider* provider = nullptr;
};

}  // namespace Lumiro::Objects
