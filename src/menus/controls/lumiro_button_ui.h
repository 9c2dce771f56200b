#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Label;
class UiImage;
}  // namespace engine

namespace Lumiro::UI {

/// The game's styled button: two halves that slide together and a slight shrink while it is pressed,
/// and a grey tint for both halves and the caption while it is not interactable. The halves and the
/// caption are children of the button's object (the kit's KitButton builds them).
///
/// Press: each half slides `moveDistance` inward over `moveSpeed` while the button scales to its
/// current scale times `buttonPressScale` over `buttonScaleSpeed`; release: back to the start and to
/// scale 1. All linear. Enabling it again does not add a second pair of press listeners.
class LumiroButtonUI final : public engine::Component {
public:
    struct Settings {
        float moveDistance = 2.f;        ///< Local units each half slides inward.
        float moveSpeed = 0.5f;          ///< Seconds of the slide.
        float buttonPressScale = 0.97f;  ///< Scale factor while pressed.
        float buttonScaleSpeed = 0.1f;   ///< Seconds of the scale change.
    };

    LumiroButtonUI() = default;
    explicit LumiroButtonUI(Settings settings) : settings(settings) {}

    Settings settings;

    /// The halves, the caption and the button (unset: the button on this object). Any may be null.
    void SetParts(engine::UiImage* left, engine::UiImage* right, engine::Label* text,
                  engine::Button* button = nullptr);
    /// The button it drives (null when there is none).
    [[nodiscard]] engine::Button* Button() const;
    [[nodiscard]] engine::Label* ButtonText() const { return buttonText.Get(); }

    /// Sets the button's interactable flag; halves and caption are tinted grey (0.5) while it is off.
    void IsInteractable(bool isInteractable);

    void OnButtonPress();
    void OnButtonRelease();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeStartPositions();

    engine::Handle<engine::UiImage> leftObject;
    engine::Handle<engine::UiImage> rightObject;
    engine::Handle<engine::Label> buttonText;
    engine::Handle<engine::Button> button;
    engine::Vec3 leftStartPos{0.f};
    engine::Vec3 rightStartPos{0.f};
    bool hasStartPositions = false;
    engine::ScopedConnection pressed, released;
    engine::Tween leftTween, rightTween, scaleTween;
};

}  // namespace Lumiro::UI
