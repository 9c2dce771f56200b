#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Lumiro::Effects {

/// Plays a particle effect when something enters its object's 2D trigger: an instance of the effect
/// template is made at the object (or at a point of its own space) with the template's own rotation,
/// and left to remove itself (by its stop action or a DestructOnFinishParticle). Checkpoints are
/// triggered effects that also become the respawn point.
class TriggeredVFX : public engine::Component {
public:
    struct Settings {
        std::string vfxTemplate;           ///< World template of the effect; empty or unknown: nothing plays.
        bool onlyPlayerTrigger = true;     ///< Only the player's cat sets it off; otherwise any collider.
        bool setVFXSpawnPosition = false;  ///< Spawn at vfxSpawnPosition instead of the object.
        engine::Vec3 vfxSpawnPosition{0.f};  ///< Local units of the object.
    };

    TriggeredVFX() = default;
    explicit TriggeredVFX(Settings settings) : vfxSettings(std::move(settings)) {}

    [[nodiscard]] const Settings& GetVFXSettings() const { return vfxSettings; }

    /// Makes one instance of the effect; nothing when the template is missing.
    virtual void PlayEffect();

    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void OnStart() override;
    /// Whether an empty template is a mistake worth reporting (a checkpoint may have no effect).
    [[nodiscard]] virtual bool NeedsTemplate() const { return true; }
    /// Where the effect appears, in world space.
    [[nodiscard]] engine::Vec3 SpawnPosition() const;

    Settings vfxSettings;
};

}  // namespace Lumiro::Effects
