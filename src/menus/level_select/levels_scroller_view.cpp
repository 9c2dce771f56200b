/*
 * Runs a row of level cards with a random card after the last level, building just the cards near
 * the centre. Initialize takes the controller and the sizes and must precede RefreshState, which
 * rebuilds the row. Two indices carry the motion: desiredCenterIndex changes at once on a step or
 * tap, while currentCenterIndex, from which card positions are measured, follows when the snap
 * ends. In between, dragOffset holds the row's shift, and UpdateCardsPosition turns it into place,
 * size and dimming.
 */
#include "menus/level_select/levels_scroller_view.h"

#include "gameplay/level/ui/main_menu_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "foundation/template/repository/user_repository.h"
#include "foundation/utilities/text_format_utilities.h"
#include "gameplay/level/data/global_levels_data.h"
#include "menus/kit/ui_sound.h"
#include "menus/kit/ui_tweens.h"
#include "menus/level_select/level_card_view.h"

namespace Lumiro::UI {

void LevelsScrollerView::SetParts(Parts p) {
    parts = std::move(p);
}

void LevelsScrollerView::Inject(engine::Resolver& resolver) {
    if (!globalLevelsData) globalLevelsData = resolver.TryGet<LevelManagement::GlobalLevelsData>();
    if (!userRepository) userRepository = resolver.TryGet<Corvel::Repository::UserRepository>();
}

void LevelsScrollerView::SetServices(LevelManagement::GlobalLevelsData* levels,
                                     Corvel::Repository::UserRepository* repository) {
    globalLevelsData = levels;
    userRepository = repository;
}

// Positions 0 to Count() - 1 are levels, so the count itself is the random card's place and the
// row's upper limit: ten levels give positions 0 to 10.
int LevelsScrollerView::RandomCardPosition() const {
    return globalLevelsData ? globalLevelsData->GetLevelsPack().Count() : 0;
}

LevelCardView* LevelsScrollerView::CardAt(int position) const {
    auto it = visibleCards.find(position);
    return it == visibleCards.end() ? nullptr : it->second.Get();
}

void LevelsScrollerView::Initialize(IMainMenuController* controller) {
    // The buttons are connected once, so a second Initialize doesn't make one click step twice.
    if (!bound) {
        bound = true;
        if (parts.leftArrow)
            leftClick = parts.leftArrow->OnClick.Connect(*this, [this] {
                Kit::PlayUiSound(GetEngine(), "button");
                OnLeftArrowClick();
            });
        if (parts.rightArrow)
            rightClick = parts.rightArrow->OnClick.Connect(*this, [this] {
                Kit::PlayUiSound(GetEngine(), "button");
                OnRightArrowClick();
            });
    }
    cardWidth = parts.cardWidth;
    cardUnit = cardWidth + settings.spacing;
    mainMenuMvController = controller;
    // The old watch is dropped first, or a controller that isn't a component would be judged by
    // the life of the one before it.
    controllerAlive.reset();
    if (auto* component = dynamic_cast<const engine::Component*>(controller))
        controllerAlive = component->Watch();
    if (!globalLevelsData) return;
    if (!Corvel::PlayerPrefsStorage::IsGuideComplete()) globalLevelsData->SetCurrentLevelIndex(0);
    currentCenterIndex = desiredCenterIndex = globalLevelsData->CurrentLevelIndex();
    dragOffset = 0.f;
}

void LevelsScrollerView::RefreshState() {
    if (!globalLevelsData) return;
    if (Corvel::PlayerPrefsStorage::IsGuideComplete()) {
        globalLevelsData->SetCurrentLevelIndex(globalLevelsData->LastUnlockedLevel());
        currentCenterIndex = desiredCenterIndex = globalLevelsData->CurrentLevelIndex();
    }
    // The tweens stop before the cards go, so that a snap still under way can't write its offset
    // over the reset or move the centre index later.
    snap.Kill();
    centreMove.Kill();
    dragOffset = 0.f;
    isDragging = false;
    DestroyAllCards();
    UpdateVisibleCards(currentCenterIndex);
    UpdateArrowsState();
    UpdateActiveStates(currentCenterIndex);
    if (LevelCardView* centre = CardAt(currentCenterIndex)) {
        auto* rect = centre->GetObject().Get<engine::RectTransform>();
        if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, settings.activeYOffset});
        centre->SetActiveState(true);
    }
}

void LevelsScrollerView::DestroyAllCards() {
    if (parts.levelsContainer) {
        engine::Object& container = parts.levelsContainer->GetObject();
        // Counts down so that a child leaving the list can't shift the ones still to visit.
        for (size_t i = container.ChildCount(); i-- > 0;) container.Child(i).Destroy();
    }
    visibleCards.clear();
}

// Keeps the cards within windowRadius of the center, cut at the row's ends: with a radius of 2 and
// ten levels, center 0 keeps 0 to 2 and center 10 keeps 8 to 10. Entries whose card has died are
// dropped too, so the second loop builds them again.
void LevelsScrollerView::UpdateVisibleCards(int center) {
    int last = RandomCardPosition();
    int from = std::max(0, center - settings.windowRadius);
    int to = std::min(last, center + settings.windowRadius);
    for (auto it = visibleCards.begin(); it != visibleCards.end();) {
        if (it->first < from || it->first > to || !it->second) {
            if (LevelCardView* card = it->second.Get()) card->GetObject().Destroy();
            it = visibleCards.erase(it);
        } else {
            ++it;
        }
    }
    for (int k = from; k <= to; ++k)
        if (!visibleCards.contains(k)) CreateCard(k, center);
    // Places are measured from currentCenterIndex, not from center, so cards made at the start of
    // a scroll appear where the row stands now.
    UpdateCardsPosition(dragOffset);
}

std::string LevelsScrollerView::GetFormattedTimeRecord(const std::string& levelId) const {
    if (!userRepository || !userRepository->HasData()) return {};
    auto* record = userRepository->GameLevel().Get(levelId, true);
    if (!record || !record->TimeRecord) return {};
    Utilities::TimeSpan time{};
    if (Utilities::TextFormatUtilities::TryParseTime(*record->TimeRecord, time))
        return Utilities::TextFormatUtilities::FormatTime(time, "{0}:{1}:{2}");
    return *record->TimeRecord;
}

void LevelsScrollerView::CreateCard(int position, int center) {
    if (!parts.buildCard || !parts.levelsContainer || !globalLevelsData) return;
    auto& pack = globalLevelsData->GetLevelsPack();
    int count = pack.Count();
    LevelCardView& card = parts.buildCard(parts.levelsContainer->GetObject());
    LevelCardView::Setup setup;
    setup.controller = mainMenuMvController;
    setup.controllerAlive = controllerAlive;
    setup.parentScroller = this;
    setup.levelCount = count;
    if (position < count) {
        const auto& entry = pack.GetLevelById(position);
        const auto& level = entry.LevelInfo();
        setup.levelIndex = position;
        setup.levelPreviewSprite =
            settings.previewOf ? settings.previewOf(level) : level.GetLocationPreview();
        setup.isLocked = entry.IsLocked();
        setup.levelLocation = level.GetLevelLocation();
        setup.levelTimeRecord = GetFormattedTimeRecord(level.levelId);
        setup.levelDifficulty = level.levelDifficulty;
    } else {
        setup.levelIndex = count;
        setup.levelPreviewSprite = settings.randomCardPreview;
        int playerLevel = userRepository && userRepository->HasData() ? userRepository->Profile().Level() : 1;
        // The random card stays locked until the player's level reaches the number of levels: with
        // ten, level 9 is too low and level 10 opens it. Without user data the level counts as 1.
        setup.isLocked = playerLevel < count;
        setup.levelDifficulty = LevelManagement::LevelDifficulty::Hard;
        setup.isRandomLevelCard = true;
    }
    card.Initialize(setup);
    card.SetActiveState(position == center);
    visibleCards[position] = &card;
}

void LevelsScrollerView::UpdateCardsPosition(float offset) {
    for (auto& [k, handle] : visibleCards) {
        LevelCardView* card = handle.Get();
        if (!card) continue;
        // With a cardUnit of 500, centre 3 and offset -200, card 4 lies at 500 - 200 = 300. For an
        // effect range of 600 its t is 1 - 300 / 600 = 0.5, so it gets half the lift, growth and
        // dimming; from 600 outwards t is 0.
        float x = cardUnit * static_cast<float>(k - currentCenterIndex) + offset;
        float t = 1.f - std::clamp(std::abs(x) / settings.activeCardEffectRange, 0.f, 1.f);
        if (auto* rect = card->GetObject().Get<engine::RectTransform>())
            rect->SetAnchoredPosition({x, t * settings.activeYOffset});
        card->UpdateScale(t);
        card->UpdateDimming(t);
    }
    for (auto& [k, handle] : visibleCards)
        if (LevelCardView* card = handle.Get()) card->RotateSecondLayer(0.6f);
}

// Reads the desired index, so an arrow is switched off as soon as the last step is asked for,
// before the row arrives.
void LevelsScrollerView::UpdateArrowsState() {
    if (parts.leftArrow) parts.leftArrow->SetInteractable(desiredCenterIndex > 0);
    if (parts.rightArrow) parts.rightArrow->SetInteractable(desiredCenterIndex < RandomCardPosition());
}

void LevelsScrollerView::UpdateActiveStates(int position) {
    for (auto& [k, handle] : visibleCards)
        if (LevelCardView* card = handle.Get()) card->SetActiveState(k == position);
}

// Steps add to the desired index, so two quick steps right from 3 aim at 5. At an end the clamp
// leaves the index alone, and the snap brings a shifted row back to rest.
void LevelsScrollerView::IncrementCardIndex(int step) {
    desiredCenterIndex = std::clamp(desiredCenterIndex + step, 0, RandomCardPosition());
    UpdateVisibleCards(desiredCenterIndex);
    UpdateArrowsState();
    SwitchCardToIndex(true);
}

void LevelsScrollerView::ScrollToCard(int position) {
    if (position == currentCenterIndex) return;
    desiredCenterIndex = std::clamp(position, 0, RandomCardPosition());
    UpdateVisibleCards(desiredCenterIndex);
    UpdateArrowsState();
    SwitchCardToIndex(false);
}

void LevelsScrollerView::SwitchCardToIndex(bool cancelCentreTweens) {
    snap.Kill();
    centreMove.Kill();
    engine::Tweener& tweens = GetEngine().GetTweens();
    if (parts.levelsContainer) tweens.KillTarget(&parts.levelsContainer->GetObject());
    Kit::PlayUiSound(GetEngine(), "swipe");
    // Going to a higher position shifts the row left: from 3 to 4 with a unit of 500 the target is
    // -500, where card 4 has x = 500 - 500 = 0. The tween starts from dragOffset, so a new scroll
    // picks up where a stopped one left the row.
    float target = cardUnit * static_cast<float>(currentCenterIndex - desiredCenterIndex);
    snap = tweens
               .FromTo(
                   [this](float value) {
                       dragOffset = value;
                       UpdateCardsPosition(value);
                   },
                   dragOffset, target, settings.snapDuration)
               .SetEase(engine::Ease::OutSine)
               .SetOwner(*this)
               .OnComplete([this, cancelCentreTweens] {
                   // The offset and the centre index change together, so no card jumps: card 4 was
                   // at 500 - 500 with centre 3 and is at 0 + 0 with centre 4.
                   dragOffset = 0.f;
                   currentCenterIndex = desiredCenterIndex;
                   UpdateVisibleCards(currentCenterIndex);
                   UpdateArrowsState();
                   LevelCardView* centre = CardAt(currentCenterIndex);
                   if (centre) LevelChanged.Raise(centre->LevelIndex());
                   UpdateActiveStates(currentCenterIndex);
                   // Looked up again because a LevelChanged listener may have rebuilt the row, for
                   // instance through RefreshState.
                   centre = CardAt(currentCenterIndex);
                   if (!centre) return;
                   if (cancelCentreTweens) GetEngine().GetTweens().KillTarget(&centre->GetObject());
                   if (auto* rect = centre->GetObject().Get<engine::RectTransform>()) {
                       centreMove =
                           Kit::AnchorMoveTo(*rect, {rect->AnchoredPosition().x, settings.activeYOffset},
                                             settings.snapDuration)
                               .SetEase(engine::Ease::InOutSine)
                               .SetOwner(*this);
                   }
               });
}

void LevelsScrollerView::OnPointerDown(engine::PointerEvent& e) {
    isDragging = true;
    pointerDownPos = e.position;
}

void LevelsScrollerView::OnPointerUp(engine::PointerEvent& e) {
    if (!isDragging) return;
    isDragging = false;
    // A finger moving left gives a negative dx and brings the next card. With a minimum of 50, a
    // dx of -120 steps +1, one of 30 does nothing and one of exactly 50 steps -1.
    float dx = e.position.x - pointerDownPos.x;
    if (std::abs(dx) < settings.minSwipeDistance) return;
    IncrementCardIndex(dx < 0.f ? +1 : -1);
}

// The snap's callbacks use this view and its cards, so it is stopped before they go.
void LevelsScrollerView::OnDestroy() {
    snap.Kill();
    if (parts.levelsContainer) GetEngine().GetTweens().KillTarget(&parts.levelsContainer->GetObject());
}

}  // namespace Lumiro::UI
