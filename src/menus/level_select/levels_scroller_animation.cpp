/*
 * Moves the carousel screen's parts away from their layout, or shrinks them to nothing, and then
 * tweens them back. OnCreate stores the rest places, OnEnable sets the starting ones, and
 * PlayEntranceAnimation, called after enabling, brings the parts home. SetParts has to come first,
 * since the rest places are read once.
 */
#include "menus/level_select/levels_scroller_animation.h"

#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/tween/tweener.h"
#include "engine/ui/rect_transform.h"
#include "menus/kit/ui_tweens.h"

namespace Lumiro::UI {

void LevelsScrollerAnimation::OnCreate() {
    // Recording twice would take the shifted starting places for the rest places, hence the flag;
    // OnEnable calls this itself when it runs first.
    if (recorded) return;
    recorded = true;
    if (parts.leftArrow) arrowsScale = parts.leftArrow->GetObject().LocalScale();
    if (parts.backButton) backButtonScale = parts.backButton->GetObject().LocalScale();
    if (parts.header) headerPosition = parts.header->AnchoredPosition();
    if (parts.cardsContainer) containerPosition = parts.cardsContainer->AnchoredPosition();
}

void LevelsScrollerAnimation::OnEnable() {
    if (!recorded) OnCreate();
    engine::Vec2 canvas = parts.canvasRect ? parts.canvasRect->SizeDelta() : engine::Vec2(1920.f, 1080.f);
    if (parts.canvasRect && parts.canvasRect->Width() > 0.f) canvas = parts.canvasRect->Size();
    // The header starts half a canvas plus its own height above its rest place: with rest y -60,
    // canvas height 1080 and header height 120 that is -60 + 540 + 120 = 600.
    if (parts.header)
        parts.header->SetAnchoredPosition(
            {headerPosition.x, headerPosition.y + canvas.y / 2.f + parts.header->SizeDelta().y});
    if (parts.cardsContainer)
        parts.cardsContainer->SetAnchoredPosition(
            {containerPosition.x + canvas.x / 2.f + parts.cardsContainer->SizeDelta().x,
             containerPosition.y});
    for (engine::RectTransform* r : {parts.leftArrow, parts.rightArrow, parts.backButton})
        if (r) r->GetObject().SetLocalScale(0.f);
}

void LevelsScrollerAnimation::PlayEntranceAnimation() {
    if (parts.cardsContainer)
        Kit::AnchorMoveTo(*parts.cardsContainer, containerPosition, settings.containerSlideDuration)
            .SetEase(engine::Ease::OutCubic);
    auto popButtons = [this] {
        for (engine::RectTransform* r : {parts.leftArrow, parts.rightArrow})
            if (r)
                engine::ScaleTo(r->GetObject(), arrowsScale, settings.arrowsScaleDuration)
                    .SetEase(engine::Ease::OutBack);
        if (parts.backButton)
            engine::ScaleTo(parts.backButton->GetObject(), backButtonScale, settings.backButtonScaleDuration)
                .SetEase(engine::Ease::OutBack);
    };
    // The buttons otherwise wait for the header's arrival; with no header there is no completion
    // to start them.
    if (!parts.header) {
        popButtons();
        return;
    }
    Kit::AnchorMoveTo(*parts.header, headerPosition, settings.headerSlideDuration)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete(popButtons);
}

}  // namespace Lumiro::UI
