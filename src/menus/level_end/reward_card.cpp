/*
 * Replays a card glow from a fixed small start, either as a flash that grows and fades out within
 * 0.45 seconds or as a lasting glow that settles at full size and keeps turning.
 */
#include "menus/level_end/reward_card.h"

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"

namespace Lumiro::UI {

void RewardCard::Restart(engine::Object* glow, bool lasting) {
    if (!glow) return;
    engine::Tweener& tweens = glow->GetEngine().GetTweens();
    tweens.KillTarget(glow);
    auto* group = glow->Get<engine::CanvasGroup>();
    if (!group) group = &glow->Add<engine::CanvasGroup>();
    // Fades run on the group and not on the object, so an old fade must be killed separately.
    tweens.KillTarget(group);
    glow->SetActive(true);
    glow->SetLocalScale(0.4f);
    group->SetAlpha(1.f);
    if (lasting) {
        engine::ScaleTo(*glow, 1.f, 0.4f).SetEase(engine::Ease::OutBack);
        engine::RotateTo(*glow, glow->LocalRotation() + 360.f, 12.f).SetLoops(-1);
        group->SetAlpha(0.45f);
        return;
    }
    engine::ScaleTo(*glow, 1.3f, 0.45f).SetEase(engine::Ease::OutQuad);
    engine::FadeTo(*group, 0.f, 0.45f).SetEase(engine::Ease::InQuad);
}

}  // namespace Lumiro::UI
