/*
 * Listens to the reward service, the level states and the guide rooms, and updates the HUD's parts
 * from their signals. A pickup travels through OnMoneyCollected, which flies a temporary coin to
 * the icon, and on arrival CountTo runs the number up while FitMoneyRect resizes the box. Level
 * signals show or hide the stopwatch and, during the guided lessons, the buttons. Parts and links
 * may be unset, and the steps that depend on them are then skipped.
 */
#include "menus/hud/gameplay_view.h"

#include <fmt/format.h>

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/text_label.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "foundation/template/rewards/reward_service.h"
#include "foundation/utilities/screen/rect_transform_extensions.h"
#include "foundation/utilities/text_extensions.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/guide/guide_rooms_tracker.h"
#include "gameplay/level/states/level_states_handler.h"
#include "menus/effects/animated_text.h"
#include "menus/kit/ui_sound.h"

namespace Lumiro {

using engine::Ease;
using engine::Vec2;

void GameplayView::Inject(engine::Resolver& resolver) {
    // Links given to the constructor take precedence; the resolver fills in just the empty ones.
    if (!links.rewardService) links.rewardService = resolver.TryGet<Corvel::RewardService>();
    if (!links.levelStatesHandler)
        links.levelStatesHandler = resolver.TryGet<LevelManagement::LevelStatesHandler>();
    if (!links.guideRoomsTracker) links.guideRoomsTracker = resolver.TryGet<GuideRoomsTracker>();
}

void GameplayView::OnCreate() {
    // The laid-out width has to be read before the first FitMoneyRect, which changes it and needs
    // the original as its base.
    if (parts.moneyRect) initialMoneyRectWidth = parts.moneyRect->SizeDelta().x;
    if (links.rewardService)
        moneyCollected = links.rewardService->OnMoneyCollected.Connect(
            *this, [this](std::int64_t value, engine::Vec3 at, std::int32_t amount) {
                OnMoneyCollected(value, at, amount);
            });
    if (links.levelStatesHandler) {
        started = links.levelStatesHandler->LevelStarted.Connect(
            *this, [this](LevelManagement::LevelInfo& level) { LevelStarted(level); });
        finishedLevel = links.levelStatesHandler->LevelFinished.Connect(
            *this, [this](LevelManagement::LevelInfo& level) { LevelFinished(level); });
    }
    // Once the guide level is complete there is nothing left to teach, so the room signals are not
    // connected.
    if (links.guideRoomsTracker && !Corvel::PlayerPrefsStorage::IsGuideLevelComplete()) {
        jumpRoom = links.guideRoomsTracker->JumpEnable.Connect(*this, [this] {
            // The flag is kept as well as the button shown, because LevelStarted sets the buttons
            // again from these flags.
            jumpTaught = true;
            Show(parts.jumpButtonRect, true);
        });
        graffitiRoom = links.guideRoomsTracker->GraffitiEnable.Connect(*this, [this] {
            graffitiTaught = true;
            Show(parts.graffitiButton, true);
        });
    }
}

void GameplayView::OnEnable() {
    // The balance is read again on each enable, since the text may be out of date after a time
    // hidden.
    if (parts.moneyText && links.rewardService)
        parts.moneyText->SetText(fmt::format("{}", links.rewardService->MoneyInRepository()));
    FitMoneyRect();
}

void GameplayView::FitMoneyRect() {
    if (!parts.moneyRect || !parts.moneyText) return;
    Utilites::RectTransformExtensions::AdjustCurrencyRect(*parts.moneyRect, *parts.moneyText,
                                                          initialMoneyRectWidth, settings.defaultSymbolsCount,
                                                          settings.moneyRectWidthMax);
}

void GameplayView::Show(const engine::Handle<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool GameplayView::GuideLessonsRunning(const LevelManagement::LevelInfo& level) const {
    return level.IsGuideLevel() && !Corvel::PlayerPrefsStorage::IsGuideLevelComplete();
}

void GameplayView::LevelStarted(LevelManagement::LevelInfo& level) {
    if (GuideLessonsRunning(level)) {
        Show(parts.levelStopwatchView, false);
        Show(parts.settingsButton, false);
        // A lesson room reached before the start (the cat may start in it) keeps its button.
        Show(parts.graffitiButton, graffitiTaught);
        Show(parts.jumpButtonRect, jumpTaught);
        return;
    }
    Show(parts.levelStopwatchView, true);
}

void GameplayView::LevelFinished(LevelManagement::LevelInfo& level) {
    // Asks the same question as LevelStarted, so the guide must not yet be marked complete when
    // this runs, or the buttons hidden there would not be shown again.
    if (GuideLessonsRunning(level)) {
        Show(parts.settingsButton, true);
        Show(parts.graffitiButton, true);
    }
    Show(parts.levelStopwatchView, false);
}

void GameplayView::OnMoneyCollected(std::int64_t moneyValue, engine::Vec3 moneyPosition,
                                    std::int32_t amount) {
    engine::UiImage* icon = parts.moneyIcon.Get();
    engine::Object* parent = icon ? icon->GetObject().Parent() : nullptr;
    auto* parentRect = parent ? parent->Get<engine::RectTransform>() : nullptr;
    // With no icon to fly to, the number still has to reach the new balance, so it counts at once.
    if (!icon || !parentRect) {
        CountTo(moneyValue);
        return;
    }
    engine::Object& coin = parent->CreateChild("FlyingCoin");
    auto& rect = coin.Add<engine::RectTransform>();
    auto* iconRect = icon->GetObject().Get<engine::RectTransform>();
    // Sharing the icon's anchors and pivot makes the two anchored positions comparable, so the
    // icon's own position can serve as the end of the flight.
    rect.SetAnchors(iconRect->AnchorMin(), iconRect->AnchorMax());
    rect.SetPivot(iconRect->Pivot());
    rect.SetSizeDelta(iconRect->SizeDelta());
    auto& picture = coin.Add<engine::UiImage>(icon->SpriteName(), engine::UiImage::Type::Simple);
    picture.preserveAspect = true;
    // The flying coin must not catch touches meant for the controls beneath it.
    picture.SetRaycastTarget(false);

    // From the coin's place on the screen to the counter's icon, in the icon's parent's space.
    Vec2 target = iconRect->AnchoredPosition();
    // Without a camera or a local point the coin starts at the icon and the flight is in place,
    // but its completion still updates the counter.
    Vec2 start = target;
    engine::Camera* camera = GetEngine().GetRenderer().MainCamera();
    if (camera) {
        Vec2 screen = camera->WorldToScreen(Vec2(moneyPosition));
        if (auto local = parentRect->ScreenToLocal(screen)) {
            // The anchored position is relative to the anchors' point in the parent.
            Vec2 anchorPoint = parentRect->GetRect().min + parentRect->Size() * iconRect->AnchorMin();
            // With a parent whose minimum is (-200, -50) and size (400, 100), an anchor of (1,
            // 0.5) lies at (200, 0), so a local point of (50, -300) becomes (-150, -300).
            start = *local - anchorPoint;
        }
    }
    rect.SetAnchoredPosition(start);
    // The callbacks capture handles and test them, because the coin or the icon may be destroyed
    // during the flight.
    engine::Handle<engine::RectTransform> flying = &rect;
    engine::Handle<engine::Object> coinObject = &coin;
    engine::Handle<engine::UiImage> iconHandle = icon;
    GetEngine()
        .GetTweens()
        .FromTo<Vec2>(
            [flying](Vec2 p) {
                if (flying) flying->SetAnchoredPosition(p);
            },
            start, target, 0.7f)
        .SetEase(Ease::InBack)
        .SetTarget(coin)
        .SetOwner(*this)
        .OnComplete([this, coinObject, iconHandle, moneyValue, amount] {
            if (coinObject) coinObject->Destroy();
            if (iconHandle) {
                engine::Sequence bump = GetEngine().GetTweens().CreateSequence();
                // The bump goes to fixed scales, 1.2 and then 1, not to multiples of the current
                // one, so coins arriving close together do not enlarge the icon step by step.
                bump.Append(engine::ScaleTo(iconHandle->GetObject(), 1.2f, 0.1f).SetEase(Ease::OutQuad))
                    .Append(engine::ScaleTo(iconHandle->GetObject(), 1.f, 0.1f).SetEase(Ease::InQuad));
                bump.SetOwner(*this);
            }
            UI::Kit::PlayUiSound(GetEngine(), "coin");
            if (parts.animatedText) parts.animatedText->PlayAmount(amount);
            // The balance was captured at pickup, so with several coins in flight each arrival
            // counts to the total of its own pickup.
            CountTo(moneyValue);
        });
}

void GameplayView::CountTo(std::int64_t value) {
    if (!parts.moneyText) return;
    // The counter runs on floats: a balance past their whole numbers is written at once.
    if (value > (1 << 24) || value < 0) {
        parts.moneyText->SetText(fmt::format("{}", value));
        FitMoneyRect();
        return;
    }
    engine::Handle<Brindle::TextLabel> text = parts.moneyText->GetObject().Get<Brindle::TextLabel>();
    engine::Tween count =
        Utilites::TextExtensions::StartTextCounterAnimation(text, static_cast<std::int32_t>(value), 0.5f);
    if (!count.Valid()) return;
    // The number of digits can grow while counting, as from 99 to 100, so the box is fitted on
    // each update and not just at the end.
    count.OnUpdate([this] { FitMoneyRect(); });
}

}  // namespace Lumiro
