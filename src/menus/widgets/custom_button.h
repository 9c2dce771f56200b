#pragma once

#include <set>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/character/input/on_screen_controls.h"

namespace engine {
class Canvas;
class Graphic;
class Object;
class UiImage;
}  // namespace engine

namespace Lumiro::UI {

/// A button for controls held by several fingers at once (the left and right movement buttons while
/// another finger jumps). It does not take the interface's pointer events: every frame it looks at the
/// fingers on the screen, decides whether it is pressed, tints and scales its image, and raises Down,
/// Up and Click (and, for subclasses, the OnHold, OnDown, OnUp and OnClick hooks).
///
/// Pressed: by a finger that lands on the touch zone (or, when slide-pressable, by any finger over it),
/// and only while the zone is the topmost interface element under that finger; once pressed it stays
/// pressed while that same finger stays on the screen over the zone, whatever other fingers do (a
/// movement button keeps the cat running while another finger jumps). Clicked when the finger lifts
/// over it. While not interactable it stays up and raises nothing.
class CustomButton : public engine::Component, public Character::IHoldButton {
public:
    struct Settings {
        bool interactable = true;
        /// The button's own child graphics (icon, caption) and its image never hide the zone.
        bool ignoreChildrenRects = true;
        bool isCanBeSlidePressed = false;                   ///< A finger sliding onto it presses it.
        engine::Color pressedColor{0.5f, 0.5f, 0.5f, 1.f};  ///< Image tint while pressed.
        engine::Color inactiveColor{0.f, 0.f, 0.f, 0.f};    ///< Image tint while not interactable.
        engine::Vec2 pressedScale{1.1f, 1.1f};              ///< The image's scale while pressed.
    };

    CustomButton() = default;
    explicit CustomButton(Settings settings) : settings(settings) {}

    /// `touchZone`: the graphic whose rectangle is the touch area; `buttonImage` (may be null): what is
    /// tinted and scaled. Both below (or on) the button's object.
    void SetParts(engine::Graphic* touchZone, engine::UiImage* buttonImage);

    [[nodiscard]] bool Interactable() const { return settings.interactable; }
    void SetInteractable(bool value) override;
    [[nodiscard]] bool IsDown() const override { return isDown; }
    [[nodiscard]] engine::Vec2 PreviousTouchPoint() const { return previousTouchPoint; }
    [[nodiscard]] const Settings& GetSettings() const { return settings; }

    engine::Signal<> Down;
    engine::Signal<> Click;
    engine::Signal<> Up;

    /// Once: the objects left out of the topmost test, the canvas and the image's start look.
    void TryInitialize();

protected:
    void OnEnable() override;
    void OnUpdate() override;

    virtual void OnHold(engine::Vec2 /*touchPoint*/) {}
    virtual void OnDown(engine::Vec2 /*touchPoint*/) {}
    virtual void OnClick(engine::Vec2 /*touchPoint*/) {}
    virtual void OnUp(engine::Vec2 /*touchPoint*/) {}

private:
    void InitializeIgnoreHashSet();
    void Poll();

    Settings settings;
    engine::Handle<engine::Graphic> touchZone;
    engine::Handle<engine::UiImage> buttonImage;
    bool isInitialized = false;
    std::set<const engine::Object*> ignoredElements;
    engine::Canvas* canvas = nullptr;
    engine::Vec2 imageStartScale{0.f};
    engine::Color imageStartColor{0.f, 0.f, 0.f, 0.f};
    engine::Rect touchRect;
    bool isDown = false;
    bool previousIsDown = false;
    int pressingFinger = -1;  ///< The finger that pressed it (not slide-pressable).
    engine::Vec2 previousTouchPoint{0.f};
};

}  // namespace Lumiro::UI
