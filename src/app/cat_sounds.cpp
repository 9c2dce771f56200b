/*
 * Loads the cat's clips into sources this component owns, lends some of them to the movement and
 * death components, and plays the landing and the return itself. Inject has to run before
 * OnCreate, which subscribes to checkpoints only if they were resolved. Two small states drive the
 * rest: a death remembered until the next checkpoint load, and the fall speed kept between physics
 * steps.
 */
#include "app/cat_sounds.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "gameplay/character/fsm/death.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/rooms/activation/room_events.h"

namespace app {

CatSounds::CatSounds() = default;
CatSounds::CatSounds(Settings settings) : settings(settings) {}
CatSounds::~CatSounds() = default;

void CatSounds::Inject(engine::Resolver& resolver) {
    checkpoints = resolver.TryGet<Lumiro::Room::ICheckpointEvents>();
}

std::unique_ptr<engine::AudioSource> CatSounds::MakeSource(const char* clip, float volume) {
    engine::Audio& audio = GetEngine().GetAudio();
    auto loaded = audio.LoadClip(clip);
    // A null source is a normal result; the code that plays one here tests for it first.
    if (!loaded) return nullptr;
    engine::AudioSource::Settings s;
    s.volume = volume;
    s.group = "Sounds";
    auto source = std::make_unique<engine::AudioSource>(audio, s);
    source->SetClip(std::move(loaded));
    return source;
}

void CatSounds::OnCreate() {
    run = MakeSource("sfx/run", settings.runVolume);
    jump = MakeSource("sfx/jump", settings.jumpVolume);
    land = MakeSource("sfx/land", settings.landVolume);
    death = MakeSource("sfx/death", settings.deathVolume);
    respawn = MakeSource("sfx/respawn", settings.respawnVolume);
    movement = GetObject().Get<Lumiro::Character::CharacterMovement>();
    if (movement) movement->SetSounds({.run = run.get(), .jump = jump.get()});
    if (auto* dying = GetObject().Get<Lumiro::Entities::Death>()) {
        dying->SetAudioSource(death.get());
        died = dying->Died.Connect(*this, [this](engine::Object&) { diedSinceLoad = true; });
    }
    if (checkpoints) {
        loaded = checkpoints->CheckpointLoaded().Connect(*this, [this] {
            // A checkpoint loaded without a death before it stays silent. The flag is cleared
            // either way, so one death gives at most one sound.
            if (diedSinceLoad && respawn) respawn->Play();
            diedSinceLoad = false;
        });
    }
}

void CatSounds::OnPhysicsStep() {
    if (!movement || !land) return;
    const bool grounded = movement->IsGrounded();
    // Uses the speed stored on the last airborne step: a vertical velocity of -5 gives 5, which
    // passes the default threshold of 4, while -3 gives 3 and is silent.
    if (grounded && !wasGrounded && fallSpeed >= settings.landingSpeed) land->Play();
    if (!grounded) {
        const auto* body = GetObject().Get<engine::Rigidbody>();
        fallSpeed = body ? -body->Velocity().y : 0.f;
    }
    wasGrounded = grounded;
}

}  // namespace app
