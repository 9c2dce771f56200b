/*
 * Animates a button with three tweens, one for each half and one for the scale, started by pointer
 * events it listens to while enabled. A press records where the halves rest and slides them
 * inward; the release returns them to the recorded places. Both handlers kill the running tweens
 * first, so a quick tap turns the motion round from wherever it has got to.
 */
#include "menus/controls/lumiro_button_ui.h"

#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"

namespace Lumiro::UI {

// Call this before the component is enabled if the button is another object's: OnEnable puts the
// listeners on the button it knows at that moment.
void LumiroButtonUI::SetParts(engine::UiImage* left, engine::UiImage* right, engine::Label* text,
                              engine::Button* b) {
    leftObject = engine::Handle<engine::UiImage>(left);
    rightObject = engine::Handle<engine::UiImage>(right);
    buttonText = engine::Handle<engine::Label>(text);
    button = engine::Handle<engine::Button>(b);
}

engine::Button* LumiroButtonUI::Button() const {
    if (button) return button.Get();
    return GetObject().Get<engine::Button>();
}

void LumiroButtonUI::IsInteractable(bool isInteractable) {
    if (engine::Button* b = Button()) b->SetInteractable(isInteractable);
    float c = isInteractable ? 1.f : 0.5f;
    engine::Color tint{c, c, c, 1.f};
    if (leftObject) leftObject->SetColor(tint);
    if (rightObject) rightObject->SetColor(tint);
    if (buttonText) buttonText->SetColor(tint);
}

void LumiroButtonUI::TakeStartPositions() {
    if (leftObject) leftStartPos = leftObject->GetObject().LocalPosition();
    if (rightObject) rightStartPos = rightObject->GetObject().LocalPosition();
    hasStartPositions = true;
}

void LumiroButtonUI::OnEnable() {
    // The layout may not have placed the halves yet: the first press takes their resting places.
    hasStartPositions = false;
    if (!button) button = engine::Handle<engine::Button>(GetObject().Get<engine::Button>());
    engine::Button* b = button.Get();
    if (!b) return;
    engine::Object& target = b->GetObject();
    auto* trigger = target.Get<engine::EventTrigger>();
    if (!trigger) trigger = &target.Add<engine::EventTrigger>();
    pressed = trigger->Down.Connect(*this, [this](engine::PointerEvent&) { OnButtonPress(); });
    released = trigger->Up.Connect(*this, [this](engine::PointerEvent&) { OnButtonRelease(); });
}

void LumiroButtonUI::OnDisable() {
    pressed.Disconnect();
    released.Disconnect();
}

void LumiroButtonUI::OnButtonPress() {
    // This must come before the kills, since a running slide is the sign that the halves are away
    // from rest. Say the left half rests at x 10 and is pressed again at 11 while sliding back:
    // taking 11 as the start would make it drift, so the stored 10 is kept.
    if (!hasStartPositions || (!leftTween.IsActive() && !rightTween.IsActive())) TakeStartPositions();
    leftTween.Kill();
    rightTween.Kill();
    scaleTween.Kill();
    // Inward is +x for the left half and -x for the right: with a distance of 2, halves resting at
    // -30 and 30 go to -28 and 28.
    if (leftObject)
        leftTween = engine::LocalMoveXTo(leftObject->GetObject(), leftStartPos.x + settings.moveDistance,
                                         settings.moveSpeed)
                        .SetOwner(*this);
    if (rightObject)
        rightTween = engine::LocalMoveXTo(rightObject->GetObject(), rightStartPos.x - settings.moveDistance,
                                          settings.moveSpeed)
                         .SetOwner(*this);
    // The factor applies to the scale of this component's own object at this moment: from 1 the
    // target is 0.97, from 0.98 in mid-release it is 0.9506. The release aims at a fixed 1, so
    // such differences do not add up.
    if (engine::Button* b = Button())
        scaleTween = engine::ScaleTo(b->GetObject(), GetObject().LocalScale() * settings.buttonPressScale,
                                     settings.buttonScaleSpeed)
                         .SetOwner(*this);
}

void LumiroButtonUI::OnButtonRelease() {
    leftTween.Kill();
    rightTween.Kill();
    scaleTween.Kill();
    // Relies on a press having stored the start positions. The return takes the full `moveSpeed`
    // seconds, however short a way the half had moved.
    if (leftObject)
        leftTween =
            engine::LocalMoveXTo(leftObject->GetObject(), leftStartPos.x, settings.moveSpeed).SetOwner(*this);
    if (rightObject)
        rightTween = engine::LocalMoveXTo(rightObject->GetObject(), rightStartPos.x, settings.moveSpeed)
                         .SetOwner(*this);
    if (engine::Button* b = Button())
        scaleTween = engine::ScaleTo(b->GetObject(), 1.f, settings.buttonScaleSpeed).SetOwner(*this);
}

}  // namespace Lumiro::UI
