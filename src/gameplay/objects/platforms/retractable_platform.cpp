/*
 * Two panels slide to local x 0 and back in an endless coroutine started by OnStart. Cycle awaits
 * each phase in turn, so a slide never overlaps a wait, and WaitAndWarn spends the end of the
 * outer wait shivering the art. The positions recorded at start are the targets of every slide, so
 * they must be set before the routine begins.
 */
#include "gameplay/objects/platforms/retractable_platform.h"

#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/tween/object_tweens.h"
#include "gameplay/objects/common/object_sound.h"

namespace Lumiro::Objects::Platforms {

void RetractablePlatform::OnStart() {
    engine::Object* left = settings.leftPanel.Get();
    engine::Object* right = settings.rightPanel.Get();
    // Without both panels the cycle never starts.
    if (!left || !right) return;
    audioSource = GetObject().Get<ObjectSound>();
    leftInitialPos = left->LocalPosition();
    rightInitialPos = right->LocalPosition();
    // Only x changes, so each panel keeps its own height and depth while sliding to the middle.
    leftHiddenPos = {0.f, leftInitialPos.y, leftInitialPos.z};
    rightHiddenPos = {0.f, rightInitialPos.y, rightInitialPos.z};
    StartRoutine(Cycle(), "retract");
}

engine::Task<> RetractablePlatform::WaitAndWarn(float seconds, bool warn) {
    // The warning is cut out of the wait, not added to it: 2 s with a 0.4 s warning gives 1.6 s
    // quiet and 0.4 s shivering. The minimum keeps the quiet part from going negative when the
    // wait is shorter than the warning.
    const float warning = warn ? std::min(settings.warningDuration, seconds) : 0.f;
    auto quiet = engine::Seconds(seconds - warning);
    co_await quiet;
    if (warning <= 0.f) co_return;
    // The panels' art shivers in place; the panels themselves (and their colliders) hold still.
    for (engine::Object* panel : {settings.leftPanel.Get(), settings.rightPanel.Get()})
        if (panel && panel->ChildCount() > 0) {
            engine::Object& art = panel->Child(0);
            // Rounding down to an even count ends the yoyo where it began, so the art doesn't stay
            // shifted: 0.4 s gives 8 swings, while 0.38 s gives 7, cut to 6.
            engine::LocalMoveXTo(art, 0.04f, 0.05f)
                .SetLoops(static_cast<int>(warning / 0.05f) / 2 * 2, engine::LoopType::Yoyo)
                .SetOwner(*this);
        }
    auto shiver = engine::Seconds(warning);
    co_await shiver;
}

engine::Task<> RetractablePlatform::Cycle() {
    while (true) {
        auto wait = WaitAndWarn(settings.retractDelay, true);
        co_await wait;
        auto in = RetractPanels();
        co_await in;
        auto hold = WaitAndWarn(settings.extendDelay, false);
        co_await hold;
        auto out = ExtendPanels();
        co_await out;
    }
}

engine::Task<> RetractablePlatform::RetractPanels() {
    engine::Object* left = settings.leftPanel.Get();
    engine::Object* right = settings.rightPanel.Get();
    if (!left || !right) co_return;
    if (audioSource) audioSource->Play();
    engine::LocalMoveTo(*left, leftHiddenPos, settings.moveSpeed).SetOwner(*this);
    auto slide = engine::LocalMoveTo(*right, rightHiddenPos, settings.moveSpeed).SetOwner(*this);
    // Both slides start together with the same duration, so waiting for the right one covers the
    // left as well.
    co_await slide;
    retracted = true;
}

engine::Task<> RetractablePlatform::ExtendPanels() {
    engine::Object* left = settings.leftPanel.Get();
    engine::Object* right = settings.rightPanel.Get();
    if (!left || !right) co_return;
    // Cleared before the panels move, and set only after a full slide in, so IsRetracted is false
    // during both slides.
    retracted = false;
    if (audioSource) audioSource->Play();
    engine::LocalMoveTo(*left, leftInitialPos, settings.moveSpeed).SetOwner(*this);
    auto slide = engine::LocalMoveTo(*right, rightInitialPos, settings.moveSpeed).SetOwner(*this);
    co_await slide;
}

}  // namespace Lumiro::Objects::Platforms
