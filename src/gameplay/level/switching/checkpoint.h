#pragma once

#include <string>

#include "engine/inject/injectable.h"
#include "gameplay/objects/effects/triggered_vfx.h"

namespace engine {
class SpriteRenderer;
}

namespace Lumiro::LevelManagement {

class CheckpointLoader;

/// A respawn point of a level. When the player enters its trigger it becomes the current checkpoint:
/// an effect plays (once per activation), its sound plays and it shows its active picture. After each
/// respawn only the current checkpoint shows active. The start of a level is a checkpoint tagged
/// "StartCheckpoint". Needs a trigger collider on its object (or a child) to be touched. Its effect
/// (`vfxTemplate`, empty for none) is a triggered effect that plays only on activation.
class Checkpoint final : public Effects::TriggeredVFX, public engine::Injectable {
public:
    struct Settings : Effects::TriggeredVFX::Settings {
        std::string inactiveSprite = "checkpoint_off";  ///< Picture names of the art library.
        std::string activeSprite = "checkpoint_on";
        std::string sound;  ///< Clip played on activation; empty for none.
    };

    Checkpoint() : Checkpoint(Settings{}) {}
    explicit Checkpoint(Settings settings)
        : Effects::TriggeredVFX(static_cast<const Effects::TriggeredVFX::Settings&>(settings)),
          settings(std::move(settings)) {}

    void Inject(engine::Resolver& resolver) override;
    void SetCheckpointLoader(CheckpointLoader* loader) { checkpointLoader = loader; }
    [[nodiscard]] const Settings& GetSettings() const { return settings; }

    /// A participant entered: the effect and the activation, unless this is already the current one.
    void PlayEffect() override;
    /// Sound, made current, active picture.
    void ActivateCheckpoint();
    /// Whether it shows its active picture.
    [[nodiscard]] bool ShowsActive() const { return showsActive; }

protected:
    void OnCreate() override;
    [[nodiscard]] bool NeedsTemplate() const override { return false; }

private:
    void OnCheckpointLoaded();
    void Show(bool active);

    Settings settings;
    CheckpointLoader* checkpointLoader = nullptr;
    engine::SpriteRenderer* checkpointSpriteRenderer = nullptr;
    bool showsActive = false;
};

}  // namespace Lumiro::LevelManagement
