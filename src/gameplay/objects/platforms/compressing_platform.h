#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "gameplay/rooms/lines/physics_2d_touch.h"

namespace Lumiro::Objects {
class ObjectSound;
}

namespace Lumiro::Objects::Platforms {

/// Dips under the cat and springs back: a landing on its top lowers it by `compressAmount` over
/// `compressDuration`, holds it `stayCompressedDuration`, and raises it again. Landings during the dip
/// are ignored. It does not reset on a respawn.
class CompressingPlatform final : public engine::Component {
public:
    struct Settings {
        float compressAmount = 0.2f;    ///< World units.
        float compressDuration = 0.1f;  ///< Seconds, each way.
        float stayCompressedDuration = 1.f;
        Lumiro::Utilites::Physics2DTouch compressingTouch{{0.f, -1.f}, 0.1f, 0.f};
    };
    CompressingPlatform() = default;
    explicit CompressingPlatform(Settings settings) : settings(settings) {}

    engine::Task<> CompressAndReturn();
    [[nodiscard]] bool IsCompressing() const { return isCompressing; }
    [[nodiscard]] engine::Vec3 InitialPosition() const { return initialPosition; }

    void OnCollisionEnter(const engine::Collision& collision) override;

protected:
    void OnStart() override;

private:
    Settings settings;
    ObjectSound* audioSource = nullptr;
    engine::Vec3 initialPosition{0.f};
    bool isCompressing = false;
};

}  // namespace Lumiro::Objects::Platforms
