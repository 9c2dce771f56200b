/*
 * Fills the podium and the result rows as participants finish, and moves the screen's parts
 * between parked positions and their laid-out ones. Initialize comes first: it subscribes to the
 * finish zone and records the laid-out positions, which the fly-ins later use as targets.
 * ParticipantFinished uses finishedCount as the index of the new arrival for both its place and
 * its row, then raises it. UpdateState parks the parts and fills in the times; Show parks them
 * again and flies in those that belong to someone who finished.
 */
#include "menus/level_end/run_result_view.h"

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "foundation/template/repository/game_level_accessor.h"
#include "foundation/template/repository/user_repository.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/finish/finish_zone.h"
#include "gameplay/level/states/level_states_handler.h"
#include "gameplay/level/states/level_stopwatch.h"
#include "gameplay/level/ui/win_panel_view.h"
#include "menus/kit/ui_sound.h"
#include "menus/kit/ui_tweens.h"
#include "menus/level_end/finisher_animation_controller.h"
#include "menus/level_end/finisher_panel.h"

namespace Lumiro::UI {

using engine::Ease;
using engine::Vec2;
using Utilities::TextFormatUtilities;

namespace {
constexpr const char* TimeFormat = "{0}:{1}:{2}";
}

// Only empty links are filled, so a service passed to the constructor wins. The win panel and the
// finish zone are not looked up here.
void RunResultView::Inject(engine::Resolver& resolver) {
    if (!links.userRepository) links.userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
    if (!links.levelStatesHandler)
        links.levelStatesHandler = resolver.TryGet<LevelManagement::LevelStatesHandler>();
    if (!links.levelStopwatch) links.levelStopwatch = resolver.TryGet<Statistics::LevelStopwatch>();
}

// Gives null for an index past the end, which includes any index before Initialize has run.
FinisherAnimationController* RunResultView::PlaceController(size_t index) const {
    return index < finisherAnimControllers.size() ? finisherAnimControllers[index].Get() : nullptr;
}

// Zero stands for no canvas. The callers then leave positions alone, since an off-screen spot
// can't be worked out without a size.
Vec2 RunResultView::CanvasSize() const {
    auto* rect = GetObject().Get<engine::RectTransform>();
    engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    return canvas ? canvas->Size() : Vec2(0.f);
}

void RunResultView::Initialize() {
    // A second set-up starts afresh: one controller per place, one subscription, one click listener.
    finisherAnimControllers.clear();
    for (auto& place : parts.finishPlaces) {
        FinisherAnimationController* controller =
            place ? place->GetObject().Get<FinisherAnimationController>() : nullptr;
        // A missing controller is still stored, as an empty handle, so that indices match those of
        // finishPlaces.
        finisherAnimControllers.emplace_back(controller);
    }
    for (auto& controller : finisherAnimControllers)
        if (controller) controller->Initialize();

    // A zone set in the links comes first, then the first zone of the current level. With neither,
    // no finishers are reported.
    FinishZone* zone = links.finishZone;
    if (!zone && links.levelStatesHandler && links.levelStatesHandler->CurrentLevel()) {
        auto zones = links.levelStatesHandler->CurrentLevel()->GetFinishZones();
        if (!zones.empty()) zone = zones.front();
    }
    // Disconnecting comes before the test, so the old zone stops reporting even when no new one is
    // found.
    finished.Disconnect();
    if (zone)
        finished = zone->ParticipantFinished.Connect(
            *this, [this](const std::string& nickname, Utilities::TimeSpan time, engine::Object* who,
                          bool isPlayer) { ParticipantFinished(nickname, time, who, isPlayer); });

    // The next arrival counts as first again, and the win panel may be opened once more.
    finishedCount = 0;
    winPanelOpened = false;
    nextClicked.Disconnect();
    if (parts.nextButton) nextClicked = parts.nextButton->OnClick.Connect(*this, [this] { OpenWinPanel(); });

    // The targets are read only once, because the resets below move the panels away from them. A
    // second reading would record parked positions, and the fly-ins would end off screen.
    if (!targetsTaken) {
        targetsTaken = true;
        if (parts.timePanel) timePanelTarget = parts.timePanel->AnchoredPosition();
        if (parts.bestTimePanel) bestTimePanelTarget = parts.bestTimePanel->AnchoredPosition();
        for (auto& row : parts.finisherPanels) {
            auto* rect = row ? row->GetObject().Get<engine::RectTransform>() : nullptr;
            // Missing rows and places get a zero entry to keep the indices aligned.
            panelTargetPositions.push_back(rect ? rect->AnchoredPosition() : Vec2(0.f));
        }
        for (auto& place : parts.finishPlaces)
            finishPlacesTargetPositions.push_back(place ? place->AnchoredPosition() : Vec2(0.f));
    }
    ResetPanelsPositions();
    ResetTimePanelsPositions();
}

// Parks the rows just past the right edge, at their own height. On a canvas 1080 wide, a
// centre-anchored row 600 wide with pivot 0.5 goes to x = 540 + 300 = 840, so its left edge sits
// at 540, the canvas edge.
void RunResultView::ResetPanelsPositions() {
    Vec2 canvas = CanvasSize();
    if (canvas == Vec2(0.f)) return;
    for (size_t i = 0; i < parts.finisherPanels.size() && i < panelTargetPositions.size(); ++i) {
        auto* rect = parts.finisherPanels[i]
                         ? parts.finisherPanels[i]->GetObject().Get<engine::RectTransform>()
                         : nullptr;
        if (!rect) continue;
        // A fly-in still running would pull the row back out of its parked spot.
        rect->GetEngine().GetTweens().KillTarget(&rect->GetObject());
        rect->SetAnchoredPosition(
            {canvas.x / 2.f + rect->SizeDelta().x * rect->Pivot().x, panelTargetPositions[i].y});
    }
}

// The time panel waits above the top edge. The best-time panel waits at its own height but at the
// x of the player's time panel, from where it later slides out.
void RunResultView::ResetTimePanelsPositions() {
    Vec2 canvas = CanvasSize();
    if (canvas == Vec2(0.f)) return;
    if (engine::RectTransform* time = parts.timePanel.Get()) {
        GetEngine().GetTweens().KillTarget(&time->GetObject());
        time->SetAnchoredPosition(
            {timePanelTarget.x, canvas.y / 2.f + time->SizeDelta().y * time->Pivot().y});
    }
    if (engine::RectTransform* best = parts.bestTimePanel.Get()) {
        GetEngine().GetTweens().KillTarget(&best->GetObject());
        float behind =
            parts.yourTimePanel ? parts.yourTimePanel->AnchoredPosition().x : bestTimePanelTarget.x;
        best->SetAnchoredPosition({behind, bestTimePanelTarget.y});
    }
}

// The index must lie within finishPlaces, as the element is read before the checks. The place goes
// a full canvas height plus its own height up, well beyond the top edge.
void RunResultView::ParkPlace(size_t index) {
    Vec2 canvas = CanvasSize();
    engine::RectTransform* place = parts.finishPlaces[index].Get();
    if (canvas == Vec2(0.f) || !place || index >= finishPlacesTargetPositions.size()) return;
    GetEngine().GetTweens().KillTarget(&place->GetObject());
    place->SetAnchoredPosition({finishPlacesTargetPositions[index].x, canvas.y + place->SizeDelta().y});
}

void RunResultView::ResetFinishPlacesPositions() {
    for (size_t i = 0; i < parts.finishPlaces.size(); ++i) ParkPlace(i);
}

// Moves a place from wherever it is now to its target, so callers put it at its start position
// first. The fly animation begins at once, even while the move waits out its delay.
void RunResultView::LandPlace(size_t index, float delay, float duration, bool bounce) {
    engine::RectTransform* place = parts.finishPlaces[index].Get();
    FinisherAnimationController* controller = PlaceController(index);
    if (!place || index >= finishPlacesTargetPositions.size()) return;
    if (controller) controller->SetFlyAnimation();
    // The callbacks run later, when the controller may be gone, so they hold a handle and test it
    // again.
    engine::Handle<FinisherAnimationController> handle = controller;
    Kit::AnchorMoveTo(*place, finishPlacesTargetPositions[index], duration)
        .SetDelay(delay)
        .SetEase(bounce ? Ease::InBounce : Ease::OutExpo)
        .SetOwner(*this)
        .OnComplete([this, handle] {
            if (!handle) return;
            // A landing while the screen is inactive makes no sound.
            if (GetObject().ActiveInHierarchy()) Kit::PlayUiSound(GetEngine(), "podium_land");
            handle->SetIdleAnimation();
            // The idle pose holds for a quarter of a second before the animations start to
            // alternate, and only if the controller is still active by then.
            GetEngine().GetTweens().DelayedCall(
                0.25f,
                [handle] {
                    if (handle && handle->IsActiveAndEnabled()) handle->StartAutoSwitchingAnimations();
                },
                *this);
        });
}

void RunResultView::ParticipantFinished(const std::string& nickname, Utilities::TimeSpan finishTime,
                                        engine::Object* participant, bool isPlayer) {
    // With 3 places and 5 rows, the fourth finisher has index 3 and gets a row but no place; a
    // sixth would only be counted.
    size_t index = static_cast<size_t>(finishedCount);
    if (index < parts.finishPlaces.size() && parts.finishPlaces[index]) {
        engine::RectTransform& place = *parts.finishPlaces[index];
        FinisherAnimationController* controller = PlaceController(index);
        engine::SkeletonAnimation* look =
            participant ? participant->GetInChildren<engine::SkeletonAnimation>(true) : nullptr;
        if (controller && look) controller->SetSkin(*look);
        Vec2 canvas = CanvasSize();
        // The start is just above the top edge, nearer than the parked spot, so the half-second
        // drop is spent mostly in view.
        if (canvas != Vec2(0.f) && index < finishPlacesTargetPositions.size())
            place.SetAnchoredPosition({finishPlacesTargetPositions[index].x,
                                       canvas.y / 2.f + place.SizeDelta().y * place.Pivot().y});
        LandPlace(index, 0.f, 0.5f, false);
    }
    if (index < parts.finisherPanels.size() && parts.finisherPanels[index]) {
        FinisherPanel& row = *parts.finisherPanels[index];
        if (engine::Label* name = row.FinisherNickname()) name->SetText(nickname);
        if (engine::Label* score = row.FinisherScore())
            score->SetText(TextFormatUtilities::FormatTime(finishTime, TimeFormat));
        if (isPlayer) row.SetPlayerPanelColor();
        if (auto* rect = row.GetObject().Get<engine::RectTransform>()) {
            Vec2 canvas = CanvasSize();
            // Without a canvas the row keeps its position, but its texts are already set.
            if (canvas != Vec2(0.f) && index < panelTargetPositions.size()) {
                rect->SetAnchoredPosition(
                    {canvas.x / 2.f + rect->SizeDelta().x * rect->Pivot().x, panelTargetPositions[index].y});
                Kit::AnchorMoveTo(*rect, panelTargetPositions[index], 0.5f)
                    .SetEase(Ease::OutBack)
                    .SetOwner(*this);
            }
        }
    }
    // The count may exceed the number of rows and places, so Show limits its loops by both.
    ++finishedCount;
}

void RunResultView::UpdateState() {
    ResetPanelsPositions();
    ResetTimePanelsPositions();
    ResetFinishPlacesPositions();
    if (parts.yourTime && links.levelStopwatch)
        parts.yourTime->SetText(
            TextFormatUtilities::FormatTime(links.levelStopwatch->PlayerFinishTime(), TimeFormat));
    // Stays zero when there is no level, no repository or no record.
    Utilities::TimeSpan best{};
    LevelManagement::LevelInfo* level =
        links.levelStatesHandler ? links.levelStatesHandler->CurrentLevel() : nullptr;
    if (level && links.userRepository) {
        Corvel::Repository::LevelRepositoryData* record =
            links.userRepository->GameLevel().Get(level->LevelId(), false);
        // A record that can't be parsed is shown as zero time.
        if (record && record->TimeRecord && !TextFormatUtilities::TryParseTime(*record->TimeRecord, best))
            best = {};
    }
    if (parts.bestTime) parts.bestTime->SetText(TextFormatUtilities::FormatTime(best, TimeFormat));
}

void RunResultView::SetActive(bool active) {
    GetObject().SetActive(active);
}

void RunResultView::Show() {
    // Places and rows have already flown in as each participant finished, so they are parked again
    // to make their entrance in front of the player.
    ResetPanelsPositions();
    ResetTimePanelsPositions();
    ResetFinishPlacesPositions();
    GetObject().SetActive(true);
    // Hide leaves the scale at 0, which would keep the screen invisible.
    GetObject().SetLocalScale(1.f);
    engine::CanvasGroup* group = parts.canvasGroup.Get();
    auto land = [this] {
        // Places nobody has reached stay parked.
        size_t places = std::min(parts.finishPlaces.size(), static_cast<size_t>(finishedCount));
        // The delays stagger the landings: the first place starts after 0.5 seconds, the third
        // after 0.7.
        for (size_t i = 0; i < places; ++i) LandPlace(i, 0.5f + 0.1f * static_cast<float>(i), 1.f, true);
        if (parts.timePanel)
            Kit::AnchorMoveTo(*parts.timePanel, timePanelTarget, 0.7f).SetEase(Ease::OutBack).SetOwner(*this);
        // The delay of 0.6 seconds lets the time panel come almost to rest before this one slides
        // out.
        if (parts.bestTimePanel && parts.bestTime && !parts.bestTime->Text().empty())
            Kit::AnchorMoveTo(*parts.bestTimePanel, bestTimePanelTarget, 0.7f)
                .SetDelay(0.6f)
                .SetEase(Ease::OutSine)
                .SetOwner(*this);
        for (size_t i = 0; i < parts.finisherPanels.size() && i < static_cast<size_t>(finishedCount); ++i) {
            auto* rect = parts.finisherPanels[i]
                             ? parts.finisherPanels[i]->GetObject().Get<engine::RectTransform>()
                             : nullptr;
            if (rect && i < panelTargetPositions.size())
                Kit::AnchorMoveTo(*rect, panelTargetPositions[i], 0.5f)
                    .SetDelay(0.5f + 0.1f * static_cast<float>(i))
                    .SetEase(Ease::OutBack)
                    .SetOwner(*this);
        }
    };
    // With no group there is nothing to fade, so the parts fly in at once instead of after the
    // fade.
    if (!group) {
        land();
        return;
    }
    group->SetAlpha(0.f);
    engine::FadeTo(*group, 1.f, 0.5f).SetEase(Ease::OutQuad).SetOwner(*this).OnComplete(land);
}

// The scale and the fade both last half a second, and the end of the fade switches the object off.
// Without a group it is switched off at once.
void RunResultView::Hide() {
    engine::CanvasGroup* group = parts.canvasGroup.Get();
    if (!group) {
        GetObject().SetActive(false);
        return;
    }
    engine::ScaleTo(GetObject(), 0.f, 0.5f).SetEase(Ease::InBack).SetOwner(*this);
    engine::FadeTo(*group, 0.f, 0.5f).SetEase(Ease::InBack).SetOwner(*this).OnComplete([this] {
        GetObject().SetActive(false);
    });
}

void RunResultView::OpenWinPanel() {
    // The flag is set only when a panel exists, so a tap without one doesn't use up the single
    // opening.
    if (winPanelOpened || !links.winPanelView) return;
    winPanelOpened = true;
    links.winPanelView->Initialize();
    links.winPanelView->Show();
}

}  // namespace Lumiro::UI
