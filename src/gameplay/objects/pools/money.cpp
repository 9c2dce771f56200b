#include "gameplay/objects/pools/money.h"

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/renderable.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweener.h"
#include "foundation/template/rewards/reward_service.h"
#include "gameplay/character/character_object.h"
#include "gameplay/objects/common/object_effects.h"
#include "gameplay/objects/common/object_sound.h"
#include "gameplay/rooms/lines/player_checker.h"

namespace Lumiro::Objects {

void Money::Inject(engine::Resolver& resolver) {
    rewardService = resolver.TryGet<Corvel::RewardService>();
}

void Money::OnCreate() {
    startPos = GetObject().Position();
    startScale = GetObject().LocalScale();
    if (rewardService) rewardService->LevelMoneyMaxCount += settings.valueForOne;
    StartFloating();
}

void Money::StartFloating() {
    engine::Object* self = &GetObject();
    // A coin far off the screen keeps its place, sparing its body and its picture a move each frame
    // (a long level holds hundreds), and its float sleeps: its clock runs on, and the tween puts the
    // coin where the float has got to as soon as it comes within a view of the screen, long before the
    // cat can reach it.
    engine::Handle<engine::Renderable> art(self->GetInChildren<engine::Renderable>(true));
    auto unseen = [art] {
        const engine::Renderable* seen = art.Get();
        return seen && !seen->InSight();
    };
    GetEngine()
        .GetTweens()
        .To([self] { return self->Position().y; },
            [self, unseen](float y) {
                if (unseen()) return;
                engine::Vec3 p = self->Position();
                self->SetPosition(engine::Vec3(p.x, y, p.z));
            },
            startPos.y + settings.floatAmplitude, settings.floatSpeed)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(*self)
        .SleepWhile(unseen);
}

void Money::OnTriggerEnter(engine::Collider& other) {
    Character::CharacterObject* character = nullptr;
    if (collected || !Lumiro::Utilites::PlayerChecker::IsPlayer(other, character)) return;
    Collect();
}

void Money::Collect() {
    if (collected) return;
    collected = true;
    const engine::Vec3 at = GetObject().Position();
    if (rewardService) rewardService->CollectCoin(settings.valueForOne, at);
    ObjectSound::PlayOnce(*this, "coin");
    // The glitter outlives the coin: it sits in the scene and removes itself once it has played.
    engine::Object& glitterRoot = GetScene().CreateObject("Coin glitter");
    glitterRoot.SetPosition(at);
    engine::ParticleSystem& glitter = Effects::AddBurst(glitterRoot, "Glitter", Effects::Glitter());
    glitter.settings.stopAction = engine::StopAction::Destroy;
    glitter.GetObject().SetParent(nullptr);
    glitterRoot.Destroy();
    glitter.Play();
    GetObject().Destroy();
}

void Money::Restore() {
    GetObject().SetLocalScale(startScale);
    GetObject().SetActive(true);
}

}  // namespace Lumiro::Objects
