/*
 * Makes a checkpoint current when it is entered and keeps its picture in step with the loader's
 * choice. Entry runs through PlayEffect to ActivateCheckpoint, while a respawn only refreshes the
 * picture.
 */
#include "gameplay/level/switching/checkpoint.h"

#include "engine/audio/audio.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "gameplay/level/switching/checkpoint_loader.h"

namespace Lumiro::LevelManagement {

void Checkpoint::Inject(engine::Resolver& resolver) {
    checkpointLoader = resolver.TryGet<CheckpointLoader>();
}

void Checkpoint::OnCreate() {
    checkpointSpriteRenderer = GetObject().GetInChildren<engine::SpriteRenderer>(true);
    if (checkpointLoader)
        checkpointLoader->CheckpointLoaded().Connect(*this, [this] { OnCheckpointLoaded(); });
    // Starts with the inactive picture until an activation or a respawn says otherwise.
    Show(false);
}

void Checkpoint::PlayEffect() {
    // Without a loader nothing is ever current, so each entry plays the effect and activates
    // again.
    if (checkpointLoader && checkpointLoader->CurrentCheckpoint() == this) return;
    TriggeredVFX::PlayEffect();
    ActivateCheckpoint();
}

void Checkpoint::ActivateCheckpoint() {
    if (!settings.sound.empty()) {
        auto& audio = GetEngine().GetAudio();
        if (auto clip = audio.LoadClip(settings.sound)) audio.PlayOneShot(clip);
    }
    if (checkpointLoader) checkpointLoader->SetCurrentCheckpoint(this);
    Show(true);
}

void Checkpoint::OnCheckpointLoaded() {
    Show(checkpointLoader && checkpointLoader->CurrentCheckpoint() == this);
}

void Checkpoint::Show(bool active) {
    // Recorded even without a renderer, so ShowsActive still answers. An empty picture name leaves
    // the sprite as it is.
    showsActive = active;
    if (!checkpointSpriteRenderer) return;
    const std::string& sprite = active ? settings.activeSprite : settings.inactiveSprite;
    if (!sprite.empty()) checkpointSpriteRenderer->SetSprite(std::string_view(sprite));
}

}  // namespace Lumiro::LevelManagement
