#pragma once

#include "engine/scene/component.h"
#include "gameplay/rooms/lines/physics_2d_touch.h"

namespace engine {
class Rigidbody;
}

namespace Lumiro::Objects {
class ObjectSound;
}

namespace Lumiro::Objects::Traps {

/// A springy pad: a cat landing on its top leaves it upwards with its horizontal speed kept and its
/// vertical speed that of a `bounceForce` impulse, whatever speed it came down at. Any touch plays its
/// sound (the first ObjectSound on its object). Not lethal.
class Bouncer final : public engine::Component {
public:
    struct Settings {
        float bounceForce = 10.f;  ///< Impulse, mass x units per second.
        Lumiro::Utilites::Physics2DTouch bounceTouch{{0.f, -1.f}, 0.1f, 0.f};
    };
    Bouncer() = default;
    explicit Bouncer(Settings settings) : settings(settings) {}
    [[nodiscard]] const Settings& GetSettings() const { return settings; }

    /// Zeroes the vertical velocity, keeps the horizontal one, then adds bounceForce up.
    void ApplyBounce(engine::Rigidbody& body) const;
    [[nodiscard]] int BounceCount() const { return bounceCount; }

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void OnCreate() override;

private:
    Settings settings;
    ObjectSound* audioSource = nullptr;
    int bounceCount = 0;
};

}  // namespace Lumiro::Objects::Traps
