/*
 * Fills a card from its setup, animates its size, dimming and back layer, and turns touches into a
 * scroll or the start of a search. SetParts comes before Initialize, which writes to whichever
 * parts are set. From then on the scroller drives the look through UpdateScale, UpdateDimming and
 * SetActiveState, and the card passes pointer events back to it. The scale methods share one tween
 * and stop the previous one first, while isPressing keeps a release from cutting the press pulse
 * short.
 */
#include "menus/level_select/level_card_view.h"

#include "engine/core/random.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "gameplay/level/ui/main_menu_controller.h"
#include "menus/kit/ui_sound.h"
#include "menus/level_select/levels_scroller_view.h"

namespace Lumiro::UI {

using LevelManagement::LevelDifficulty;

// The back layer is also kept as a handle, so RotateSecondLayer can tell when that object is gone;
// the other parts stay plain pointers and must outlive their use here.
void LevelCardView::SetParts(const Parts& p) {
    parts = p;
    secondLayer = p.secondLayerRect ? p.secondLayerRect->GetHandle() : engine::Handle<engine::Object>();
}

const char* LevelCardView::DifficultyName(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Easy:
            return "Easy";
        case LevelDifficulty::Medium:
            return "Medium";
        case LevelDifficulty::Hard:
            return "Hard";
        case LevelDifficulty::Impossible:
            return "Impossible";
    }
    return "Easy";
}

std::string LevelCardView::CardName(const std::string& location, LevelDifficulty difficulty, bool random) {
    if (random) return RandomLocationName;
    if (difficulty == LevelDifficulty::Medium) return location + " 2";
    if (difficulty == LevelDifficulty::Hard) return location + " Pro";
    return location;
}

// For a random card the upper bound of Range is excluded: ten levels give Range(0, 9), so an index
// from 0 to 8. The max keeps the span at one or more, and a pack of one or none draws 0.
void LevelCardView::Initialize(const Setup& setup) {
    levelIndex = setup.levelIndex;
    isLocked = setup.isLocked;
    mainMenuMvController = setup.controller;
    controllerAlive = setup.controllerAlive;
    parentScroller = setup.parentScroller;
    isRandomLevelCard = setup.isRandomLevelCard;
    // The random card stands for a level drawn anew each time it is made; never the pack's last one.
    if (isRandomLevelCard) levelIndex = GetEngine().GetRandom().Range(0, std::max(1, setup.levelCount - 1));

    // The number comes from the setup, not from the levelIndex field, which a random card has just
    // replaced with its draw. In a pack of ten the scroller passes 10 for that card, so the label
    // reads 11 whatever was drawn.
    if (parts.lockStateObjectText) parts.lockStateObjectText->SetText(std::to_string(setup.levelIndex + 1));
    if (parts.levelPreviewImage && !setup.levelPreviewSprite.empty())
        parts.levelPreviewImage->SetSprite(setup.levelPreviewSprite);
    // Difficulty values count from 1 and the art lists from 0. A value of 0 becomes -1 and, as
    // size_t, a huge number, so the size checks below reject it and leave the panel alone.
    auto difficultyIndex = static_cast<size_t>(static_cast<int>(setup.levelDifficulty) - 1);
    if (parts.difficultyPanelImage && difficultyIndex < settings.difficultySprites.size())
        parts.difficultyPanelImage->SetSprite(settings.difficultySprites[difficultyIndex]);
    if (parts.difficultyPanelImage && difficultyIndex < settings.difficultyColors.size())
        parts.difficultyPanelImage->SetColor(settings.difficultyColors[difficultyIndex]);
    if (parts.difficultyText) parts.difficultyText->SetText(DifficultyName(setup.levelDifficulty));
    if (parts.levelNameText)
        parts.levelNameText->SetText(CardName(setup.levelLocation, setup.levelDifficulty, isRandomLevelCard));
    bool showTime = !isLocked && !setup.levelTimeRecord.empty();
    if (parts.bestTimeRect) parts.bestTimeRect->SetActive(showTime);
    if (showTime && parts.bestTimeText) parts.bestTimeText->SetText(setup.levelTimeRecord);
    if (parts.levelLockRect) parts.levelLockRect->SetActive(isLocked);
    if (parts.randomMark) parts.randomMark->SetActive(isRandomLevelCard);

    // The scale at this moment becomes the rest size, so call this before a tween has changed it;
    // UpdateScale and SetActiveState both measure from it.
    defaultScale = targetScale = GetObject().LocalScale();
    if (isActive) {
        isActive = false;
        ResetScale();
    }
}

std::string LevelCardView::NameText() const {
    return parts.levelNameText ? parts.levelNameText->Text() : "";
}
std::string LevelCardView::DifficultyText() const {
    return parts.difficultyText ? parts.difficultyText->Text() : "";
}
bool LevelCardView::ShowsBestTime() const {
    return parts.bestTimeRect && parts.bestTimeRect->ActiveSelf();
}
std::string LevelCardView::BestTimeText() const {
    return parts.bestTimeText ? parts.bestTimeText->Text() : "";
}
bool LevelCardView::ShowsLock() const {
    return parts.levelLockRect && parts.levelLockRect->ActiveSelf();
}

void LevelCardView::SetActiveState(bool active) {
    if (active == isActive) return;
    isActive = active;
    targetScale = active ? settings.activeScale : defaultScale;
    ResetScale();
}

void LevelCardView::ResetScale() {
    scaleTween.Kill();
    GetEngine().GetTweens().KillTarget(&GetObject());
    scaleTween = engine::ScaleTo(GetObject(), targetScale, settings.resetDuration)
                     .SetEase(engine::Ease::OutCubic)
                     .SetOwner(*this);
}

// Goes from the rest size towards the active one: from 1 to 1.2, t = 0.5 gives 1.1. targetScale is
// left alone, so a later ResetScale still returns to the size that fits the active state.
void LevelCardView::UpdateScale(float t) {
    scaleTween.Kill();
    GetEngine().GetTweens().KillTarget(&GetObject());
    engine::Vec2 scale = defaultScale + (settings.activeScale - defaultScale) * t;
    scaleTween = engine::ScaleTo(GetObject(), scale, 0.1f).SetEase(engine::Ease::OutCubic).SetOwner(*this);
}

void LevelCardView::UpdateDimming(float t) {
    if (!parts.inactiveStateCanvas) return;
    dimTween.Kill();
    dimTween = engine::FadeTo(*parts.inactiveStateCanvas, 1.f - t, 0.1f)
                   .SetEase(engine::Ease::OutCubic)
                   .SetOwner(*this);
}

// The scroller calls this on each position update, many times during one snap, and isRotating lets
// a running turn finish. The + 1 makes the range's upper end reachable: 0 to 0 becomes Range(0,
// 1), which gives 0.
void LevelCardView::RotateSecondLayer(float duration) {
    engine::Object* layer = secondLayer.Get();
    if (!layer || isRotating) return;
    isRotating = true;
    int angle = GetEngine().GetRandom().Range(settings.backLayerRotationRange.min,
                                              settings.backLayerRotationRange.max + 1);
    engine::RotateTo(*layer, static_cast<float>(angle), duration)
        .SetEase(engine::Ease::OutCubic)
        .SetOwner(*this)
        .OnComplete([this] { isRotating = false; });
}

void LevelCardView::OnPointerDown(engine::PointerEvent& e) {
    pointerDownPos = e.position;
    isDragging = false;
    if (parentScroller) parentScroller->OnChildPointerDown(e);
}

// A release during the pulse must not reset the scale: ResetScale kills the running scale tween,
// and StartSearch hangs on that tween's completion.
void LevelCardView::OnPointerUp(engine::PointerEvent&) {
    if (!parentScroller || isPressing) return;
    ResetScale();
}

void LevelCardView::OnBeginDrag(engine::PointerEvent& e) {
    if (!parentScroller) return;
    if (glm::distance(e.position, pointerDownPos) > settings.dragDetectionThreshold) isDragging = true;
}

void LevelCardView::OnDrag(engine::PointerEvent& e) {
    if (parentScroller) parentScroller->OnChildDrag(e);
}

void LevelCardView::OnEndDrag(engine::PointerEvent& e) {
    if (!parentScroller) return;
    if (isDragging) parentScroller->OnChildEndDrag(e);
    isDragging = false;
    if (!isPressing) ResetScale();
}

void LevelCardView::OnPointerClick(engine::PointerEvent& e) {
    if (!parentScroller || blockClick) return;
    if (glm::distance(e.position, pointerDownPos) > settings.dragDetectionThreshold) return;
    Kit::PlayUiSound(GetEngine(), "button");
    if (!isActive) {
        // A random card's levelIndex is the drawn level, not its place in the row. If it drew 4 in
        // a pack of ten, scrolling to levelIndex would centre card 4 instead of the random card at
        // 10.
        parentScroller->ScrollToCard(isRandomLevelCard ? parentScroller->RandomCardPosition() : levelIndex);
        return;
    }
    if (isLocked) {
        Kit::PlayUiSound(GetEngine(), "locked");
        return;
    }
    if (!LiveController()) return;
    PressAndStart();
}

// No watch means the controller is not a component, so its life can't be checked and the pointer
// is returned as it is, null included.
IMainMenuController* LevelCardView::LiveController() const {
    if (controllerAlive && !controllerAlive->Alive()) return nullptr;
    return mainMenuMvController;
}

// Shrinks the card and then lets it grow back before the search starts: with the default settings
// an active card goes from 1.2 to 1.2 * 0.9 = 1.08 and back, 0.3 s each way.
void LevelCardView::PressAndStart() {
    // One search per tap: taps during the pulse are ignored, so the search starts once.
    if (isPressing) return;
    isPressing = true;
    scaleTween.Kill();
    GetEngine().GetTweens().KillTarget(&GetObject());
    scaleTween = engine::ScaleTo(GetObject(), targetScale * settings.pressScaleFactor, settings.pressDuration)
                     .SetEase(engine::Ease::OutCubic)
                     .SetOwner(*this)
                     .OnComplete([this] {
                         scaleTween = engine::ScaleTo(GetObject(), targetScale, settings.resetDuration)
                                          .SetEase(engine::Ease::OutCubic)
                                          .SetOwner(*this)
                                          .OnComplete([this] {
                                              // Cleared before the search starts, so a later tap
                                              // can pulse again. The controller is asked for anew
                                              // because it may have ended since the tap.
                                              isPressing = false;
                                              if (IMainMenuController* controller = LiveController())
                                                  controller->StartSearch();
                                          });
                     });
}

}  // namespace Lumiro::UI
