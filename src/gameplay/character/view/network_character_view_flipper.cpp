/*
 * Mirrors the art to follow the sign of the horizontal input, acting only on the frames where that
 * sign changes. The current side is remembered in a flag, which keeps the position shift from
 * adding up every frame.
 */
#include "gameplay/character/view/network_character_view_flipper.h"

#include <cmath>

#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "gameplay/character/input/character_input_provider.h"

namespace Lumiro::Character {

void NetworkCharacterViewFlipper::Inject(engine::Resolver& resolver) {
    characterInputProvider = resolver.TryGet<ICharacterInputProvider>();
}

void NetworkCharacterViewFlipper::OnUpdate() {
    if (!characterInputProvider || settings.hasNotInputAuthority) return;
    float force = characterInputProvider->GetHorizontalMoveForce();
    if (force == 0.f || (force > 0.f) == isFlippedRight) return;
    isFlippedRight = force > 0.f;
    engine::Object& target = settings.flippingTransform ? *settings.flippingTransform : GetObject();
    engine::Vec2 scale = target.LocalScale();
    // The magnitude is kept and only the sign set, so a scale of 2 becomes 2 or -2. With the
    // default offset of -0.25, those turns move x by -0.5 and +0.5, which cancel out.
    scale.x = isFlippedRight ? std::abs(scale.x) : -std::abs(scale.x);
    target.SetLocalScale(scale);
    engine::Vec3 position = target.Position();
    position.x += scale.x * settings.xOffset;
    target.SetPosition(position);
}

}  // namespace Lumiro::Character
