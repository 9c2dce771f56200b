/*
 * Runs a platform's dip as one coroutine, started by a touch from the player that passes the touch
 * test. The isCompressing flag admits one dip at a time, from the touch until the platform is back
 * up.
 */
#include "gameplay/objects/platforms/compressing_platform.h"

#include "engine/physics/collision.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/tween/object_tweens.h"
#include "gameplay/character/character_object.h"
#include "gameplay/objects/common/object_sound.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects::Platforms {

void CompressingPlatform::OnStart() {
    initialPosition = GetObject().Position();
    audioSource = GetObject().Get<ObjectSound>();
}

void CompressingPlatform::OnCollisionEnter(const engine::Collision& collision) {
    Character::CharacterObject* character = nullptr;
    if (!Lumiro::Utilites::PlayerChecker::IsPlayer(collision, character)) return;
    if (isCompressing || !settings.compressingTouch.IsTouched(collision.contacts)) return;
    isCompressing = true;
    StartRoutine(CompressAndReturn(), "compress");
}

engine::Task<> CompressingPlatform::CompressAndReturn() {
    isCompressing = true;
    if (audioSource) audioSource->Play();
    // Both moves aim at positions derived from the one recorded at start, so repeated dips cannot
    // add up to a drift. With the default settings a dip takes 0.1 + 1 + 0.1 = 1.2 seconds.
    const engine::Vec3 down = initialPosition - engine::Vec3(0.f, settings.compressAmount, 0.f);
    auto lower = engine::MoveTo(GetObject(), down, settings.compressDuration).SetOwner(*this);
    co_await lower;
    auto hold = engine::Seconds(settings.stayCompressedDuration);
    co_await hold;
    auto raise = engine::MoveTo(GetObject(), initialPosition, settings.compressDuration).SetOwner(*this);
    co_await raise;
    isCompressing = false;
}

}  // namespace Lumiro::Objects::Platforms
