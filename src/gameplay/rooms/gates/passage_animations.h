#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
}
namespace Lumiro::Objects::Gates {
class PlayerPositionTransitionActivator;
}

namespace Lumiro {

/// A gate's door: shrinks shut (switching the gate's position activator off at the end) or grows back
/// open (switching it on again). Each operation starts from the door's current scale; scene events call
/// them (a door that closes behind the cat, one that opens when a switch is hit). Durations are seconds
/// of game time.
///
/// The door is the given target, else the first sprite renderer below this object (inactive ones too),
/// else this object; its scale and place at the first operation are the open state.
class PassageAnimations final : public engine::Component {
public:
    PassageAnimations() = default;
    explicit PassageAnimations(engine::Object* target) : targetObject(target) {}

    void CollapseY(float duration);
    void CollapseX(float duration);
    /// Shrinks upwards: the door's top edge stays where it is.
    void CollapseYToTop(float duration);
    void RestoreScale(float duration);

    [[nodiscard]] engine::Object* Target() const { return targetObject.Get(); }
    [[nodiscard]] Objects::Gates::PlayerPositionTransitionActivator* Activator() const {
        return transitionActivator.Get();
    }

private:
    void Prepare();
    void SetActivatorActive(bool active);

    engine::Handle<engine::Object> targetObject;
    engine::Vec2 initialScale{1.f};
    engine::Vec3 initialPosition{0.f};
    engine::Vec3 spriteTopWorld{0.f};
    float topOffset = 0.f;
    bool spriteFound = false;
    bool initialized = false;
    engine::Handle<Objects::Gates::PlayerPositionTransitionActivator> transitionActivator;
};

}  // namespace Lumiro
