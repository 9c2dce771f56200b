#pragma once

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "gameplay/character/input/on_screen_controls.h"

namespace engine {
class RectTransform;
}

/// Which axes a stick keeps.
enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

/// One reading of a stick, in the background's space (canvas units).
struct JoystickInputData {
    engine::Vec2 BackgroundPosition{0.f};  ///< The background's centre.
    engine::Vec2 EventPosition{0.f};       ///< The finger, screen pixels from the top left.
    engine::Vec2 Radius{0.f};              ///< Half the background's size.
    engine::Vec2 HandleVector{0.f};        ///< The finger from the background's centre.
    engine::Vec2 ScaledRadius{0.f};        ///< The radius the raw value is measured against.
    engine::Vec2 Input{0.f};               ///< The raw stick value.
};

/// A virtual thumb stick: a round background and a handle that follows one finger. Its value has each
/// axis in [-1, 1] (longer vectors are shortened to length 1); it is 0 from creation and after the
/// finger lifts. The finger is followed every frame from the input, so the stick answers the smallest
/// move. Pressed by its JoystickController (or by Press directly).
class Joystick : public Lumiro::Character::JoystickInput {
public:
    struct Settings {
        float handleRange = 1.f;        ///< Handle travel as a fraction of the background's half width.
        float handleSensitivity = 1.f;  ///< Multiplies the raw value.
        AxisOptions axisOptions = AxisOptions::Both;
        bool snapX = false;  ///< Horizontal reads -1, 0 or 1 (the crisp stick).
        bool snapY = false;
    };

    Joystick(engine::RectTransform& background, engine::RectTransform& handle, Settings settings);

    [[nodiscard]] float Horizontal() const override;
    [[nodiscard]] float Vertical() const;
    [[nodiscard]] engine::Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    [[nodiscard]] engine::Vec2 RawInput() const { return input; }
    [[nodiscard]] Settings& GetSettings() { return settings; }

    /// Handle travel as a fraction of the background's half width; a negative value is stored positive.
    [[nodiscard]] float HandleRange() const { return settings.handleRange; }
    void SetHandleRange(float value);
    void SetAxisOptions(AxisOptions value) { settings.axisOptions = value; }
    [[nodiscard]] bool SnapX() const { return settings.snapX; }
    void SetSnapX(bool value) { settings.snapX = value; }
    [[nodiscard]] bool SnapY() const { return settings.snapY; }
    void SetSnapY(bool value) { settings.snapY = value; }

    /// A finger went down (screen pixels from the top left); it is followed until it lifts.
    virtual void Press(int pointerId, engine::Vec2 screen);
    /// The finger lifted: the value and the handle go back to 0.
    virtual void Release(int pointerId);
    [[nodiscard]] bool IsHeld() const { return pointer >= 0; }

protected:
    /// Checks that the stick sits inside a canvas (its screen conversions need one).
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    /// Turns a reading into the stick's value; the raw input by default.
    virtual engine::Vec2 HandleInput(const JoystickInputData& data);
    void Drag(engine::Vec2 screen);

    engine::Handle<engine::RectTransform> background;
    engine::Handle<engine::RectTransform> handle;

private:
    [[nodiscard]] float Snap(float value, bool horizontal) const;

    Settings settings;
    engine::Vec2 input{0.f};
    int pointer = -1;
};

/// A stick whose background stays where the layout put it.
class FixedJoystick final : public Joystick {
public:
    using Joystick::Joystick;
};

/// A stick whose background jumps under the finger when it lands (kept inside its parent) and goes
/// back to the middle when it lifts.
class DynamicJoystick final : public Joystick {
public:
    using Joystick::Joystick;
    void Press(int pointerId, engine::Vec2 screen) override;
    void Release(int pointerId) override;
};
