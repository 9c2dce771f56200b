/*
 * Dresses a podium place in a finisher's look and plays its clips. SetSkin comes first unless
 * Initialize found a skeleton, since without one Play only records a name. The fly and idle
 * setters do not stop the automatic routine, so while it runs its next step replaces their clip.
 */
#include "menus/level_end/finisher_animation_controller.h"

#include "engine/core/random.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/triangle_list_graphic.h"
#include "engine/tasks/waits.h"

namespace Lumiro {

void FinisherAnimationController::Initialize() {
    if (!skeletonGraphic) skeletonGraphic = GetObject().Get<engine::SkeletonAnimation>();
}

void FinisherAnimationController::SetSkin(const engine::SkeletonAnimation& finisher) {
    engine::SkeletonAnimation* place = skeletonGraphic.Get();
    if (!place) {
        place = &GetObject().Add<engine::SkeletonAnimation>(finisher.DataRef());
        GetObject().Add<engine::TriangleListGraphic>(
            engine::TriangleListGraphicSettings{.scale = settings.figureScale});
        skeletonGraphic = place;
    }
    place->CopyLook(finisher);
    // A rival races as a see-through ghost; on the podium it stands as solid as the player's cat.
    place->GetSkeleton().color.a = 1.f;
    // Alpha is set after the copy, which could bring the finisher's fade along, and Pose comes
    // last so that it works on the finished look.
    place->Pose();
}

void FinisherAnimationController::Play(const std::string& animation, bool loop) {
    engine::SkeletonAnimation* skeleton = skeletonGraphic.Get();
    // Recorded before the check, so CurrentAnimation names the last clip asked for even when
    // nothing could play it.
    current = animation;
    if (!skeleton || !skeleton->HasAnimation(animation)) return;
    skeleton->SetAnimation(animation, loop);
}

void FinisherAnimationController::SetFlyAnimation() {
    Play(settings.jumpAnimation, true);
}

void FinisherAnimationController::SetIdleAnimation() {
    Play(settings.idleAnimation, true);
}

void FinisherAnimationController::StartAutoSwitchingAnimations() {
    // Stopping first keeps a second call from leaving two routines to fight over the skeleton.
    StopAutoSwitchingAnimations();
    brakesPlayed.clear();
    autoSwitch = StartRoutine(AutoSwitchAnimations(), "podium idle");
}

void FinisherAnimationController::StopAutoSwitchingAnimations() {
    autoSwitch.Stop();
    autoSwitch = {};
}

engine::Task<> FinisherAnimationController::AutoSwitchAnimations() {
    engine::Random& random = GetEngine().GetRandom();
    Play(settings.isFirstPlace ? settings.winAnimation : settings.idleAnimation, true);
    float firstWait = static_cast<float>(random.Range(2000, 4000)) / 1000.f;
    co_await engine::Seconds(firstWait);
    bool lastWasFirstBrake = false;
    while (true) {
        float roll = random.Value();
        // About three rolls in four idle for 2 to 5 seconds; the others play a brake clip, and two
        // brakes can follow each other without idling between.
        if (roll < 0.75f) {
            Play(settings.idleAnimation, true);
            float wait = static_cast<float>(random.Range(2000, 5000)) / 1000.f;
            co_await engine::Seconds(wait);
            continue;
        }
        const std::string& brake =
            lastWasFirstBrake ? settings.idleBrakeTwoAnimation : settings.idleBrakeAnimation;
        lastWasFirstBrake = !lastWasFirstBrake;
        brakesPlayed.push_back(brake);
        Play(brake, false);
        float seconds = 1.f;
        if (engine::SkeletonAnimation* skeleton = skeletonGraphic.Get())
            if (auto clip = skeleton->Data().FindAnimation(brake)) seconds = clip->duration;
        // Cut to whole milliseconds: 1.2345 seconds waits 1.234. Without a skeleton or clip the
        // wait stays at 1 second.
        float clipWait = static_cast<float>(static_cast<int>(seconds * 1000.f)) / 1000.f;
        co_await engine::Seconds(clipWait);
    }
}

}  // namespace Lumiro
