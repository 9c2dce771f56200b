/*
 * Builds a toast on a canvas that outlives scene changes and feeds it the results of saves. Report
 * thins these out: the first failure shows a message at once, further ones stay silent until
 * repeatSeconds have passed, and a success resets this so that the next failure speaks again.
 * MessageFor picks the text from the error code.
 */
#include "menus/widgets/save_problem_notice.h"

#include <cerrno>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "menus/kit/toast.h"

namespace Lumiro::UI {

SaveProblemNotice& SaveProblemNotice::Create(engine::World& world, Settings settings) {
    engine::UiBuilder ui(world.ActiveScene());
    // Above the menus, popups and fades, so that it shows whatever the player is looking at.
    engine::UiElement& canvas = ui.Canvas("SaveProblemCanvas", {.sortingOrder = 1000});
    // Under the top bars of the menus and the race (profile, currencies, timer and race bar), so it
    // covers none of them.
    engine::UiElement& spot =
        canvas.Empty("SaveProblemSpot").Anchor(engine::Anchor::Top).Size(1500.f, 130.f).Position(0.f, -280.f);
    Kit::Toast& toast = Kit::MakeToast(spot, "SaveProblem", {1500.f, 130.f});
    toast.holdSeconds = settings.holdSeconds;
    engine::Object& pill = toast.GetObject();
    pill.ForEachInTree([](engine::Object& o) {
        if (auto* g = o.Get<engine::Graphic>()) g->SetRaycastTarget(false);
    });
    auto& notice = canvas.GetObject().Add<SaveProblemNotice>();
    notice.settings = settings;
    notice.toast = &toast;
    world.KeepAcrossScenes(canvas.GetObject());
    return notice;
}

std::string SaveProblemNotice::MessageFor(std::error_code reason) {
    // EDQUOT (a used-up disk quota) is compared by number because std::errc has no name for it.
    if (reason == std::errc::no_space_on_device || reason.value() == EDQUOT)
        return "Your progress can't be saved: the disk is full. Free some space to keep it.";
    if (reason == std::errc::read_only_file_system || reason == std::errc::permission_denied ||
        reason == std::errc::operation_not_permitted)
        return "Your progress can't be saved: its folder is read-only.";
    return "Your progress can't be saved right now.";
}

void SaveProblemNotice::Report(const engine::IoResult<>& written) {
    if (written.Ok()) {
        failing = false;
        return;
    }
    // Unscaled, so reminders keep their pace when the game's time is slowed or stopped.
    const double now = GetEngine().GetTime().unscaledTime;
    // With 60 s, failures at 0, 20 and 59 s show one message and one at 60 s shows the next. A
    // silent failure leaves shownAt alone, so it can't push the reminder back.
    if (failing && now - shownAt < settings.repeatSeconds) return;
    failing = true;
    shownAt = now;
    ++timesShown;
    if (toast) toast->Show(MessageFor(written.Code()));
}

}  // namespace Lumiro::UI
