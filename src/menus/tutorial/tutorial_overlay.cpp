/*
 * Assembles the overlay on a given canvas: a stretched clear image with a blocker on it, a finger
 * image, and on the canvas itself the pointer that receives both as its parts.
 */
#include "menus/tutorial/tutorial_overlay.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "menus/tutorial/tutorial_blocker.h"
#include "menus/tutorial/tutorial_pointer.h"

namespace Lumiro::Tutorial {

TutorialPointer& BuildTutorialOverlay(engine::UiElement& canvas) {
    engine::UiElement& blocker = canvas.Empty("TutorialBlocker").Stretch();
    // Comes before the blocker, whose OnCreate looks for a graphic on its own object.
    blocker.GetObject().Add<engine::UiImage>().SetColor(engine::Color::Clear);
    auto& block = blocker.GetObject().Add<TutorialBlocker>();

    engine::UiElement& finger = canvas.Image("TutorialFinger", FingerSprite).Size(150, 188);
    finger.Get<engine::UiImage>().preserveAspect = true;
    // The finger must not take touches meant for the target under it.
    finger.Get<engine::UiImage>().SetRaycastTarget(false);
    // The tip is the point that sits `pointerDistance` from the target.
    finger.Rect().SetPivot({0.5f, 1.f});

    auto& pointer = canvas.GetObject().Add<TutorialPointer>();
    pointer.SetParts({.blocker = &block, .fingerRect = &finger.Rect(), .canvasRect = &canvas.Rect()});
    return pointer;
}

}  // namespace Lumiro::Tutorial
