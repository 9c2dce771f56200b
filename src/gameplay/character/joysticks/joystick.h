#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/handle.h"
#include "engine/ui/pointer_event.h"
#include "gameplay/character/input/on_screen_controls.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

/// Which axes of a stick are kept.
enum class AxisOptions : std::int32_t { Both = 0, Horizontal = 1, Vertical = 2 };

/// One reading of the finger against the stick, in the interface's units (screen pixels for the two
/// positions and the scaled radius, canvas units for the radius). y grows upwards.
struct JoystickInputData {
    engine::Vec2 BackgroundPosition{0.f};  ///< The background's centre on the screen.
    engine::Vec2 EventPosition{0.f};       ///< The finger on the screen.
    engine::Vec2 Radius{0.f};              ///< Half the background's size.
    engine::Vec2 HandleVector{0.f};        ///< Finger minus background, pixels.
    engine::Vec2 ScaledRadius{0.f};        ///< The radius in pixels.
    engine::Vec2 Input{0.f};               ///< The raw stick value, before it is limited to the circle.

    JoystickInputData() = default;
    JoystickInputData(engine::Vec2 backgroundPosition, engine::Vec2 eventPosition, engine::Vec2 radius,
                      engine::Vec2 handleVector, engine::Vec2 scaledRadius, engine::Vec2 input)
        : BackgroundPosition(backgroundPosition),
          EventPosition(eventPosition),
          Radius(radius),
          HandleVector(handleVector),
          ScaledRadius(scaledRadius),
          Input(input) {}
};

/// An on-screen thumb stick: a round background with a handle that follows the finger. Its value is
/// the finger's offset from the background's centre over the background's radius (times the
/// sensitivity), limited to the unit circle; each axis in [-1, 1], with no dead zone. Lives on the
/// stick's own object inside a canvas; the background and the handle are interface elements below it.
/// It takes the pointer events of its own graphics, and those a JoystickController forwards to it.
class Joystick : public Lumiro::Character::JoystickInput,
                 public engine::PointerDownHandler,
                 public engine::DragHandler,
                 public engine::PointerUpHandler {
public:
    struct Settings {
        float handleRange = 1.f;        ///< Handle travel as a share of the background's half width.
        float handleSensitivity = 1.f;  ///< Times the raw value: 2 reaches full tilt at half a radius.
        AxisOptions axisOptions = AxisOptions::Both;
        bool snapX = false;  ///< Horizontal reads -1, 0 or 1 (by the finger's angle with Both).
        bool snapY = false;
    };

    Joystick() = default;
    explicit Joystick(Settings settings) : settings(settings) {}

    void SetParts(engine::RectTransform* background, engine::RectTransform* handle);

    [[nodiscard]] float Horizontal() const override;
    [[nodiscard]] float Vertical() const;
    [[nodiscard]] engine::Vec2 Direction() const { return {Horizontal(), Vertical()}; }
    [[nodiscard]] engine::Vec2 RawInput() const { return input; }
    [[nodiscard]] float HandleRange() const { return settings.handleRange; }
    void SetHandleRange(float value);
    void SetAxisOptions(AxisOptions value) { settings.axisOptions = value; }
    void SetSnapX(bool value) { settings.snapX = value; }
    void SetSnapY(bool value) { settings.snapY = value; }
    [[nodiscard]] engine::RectTransform* Background() const { return background.Get(); }
    [[nodiscard]] engine::RectTransform* Handle() const { return handle.Get(); }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) final;
    void OnPointerUp(engine::PointerEvent& e) override;

protected:
    void OnStart() override;
    /// Turns a reading into the stick's value; the base returns the raw input.
    virtual engine::Vec2 HandleInput(const JoystickInputData& data);

    /// A screen point as the background's anchored position (in the stick's own rectangle).
    [[nodiscard]] engine::Vec2 ScreenPointToAnchoredPosition(engine::Vec2 screenPosition) const;
    [[nodiscard]] bool IsActive() const { return IsActiveAndEnabled(); }
    void DragHandling(const engine::PointerEvent& e);

    Settings settings;
    engine::Handle<engine::RectTransform> background;
    engine::Handle<engine::RectTransform> handle;
    engine::Handle<engine::RectTransform> baseRect;
    engine::Canvas* canvas = nullptr;
    engine::Vec2 input{0.f};

private:
    [[nodiscard]] float SnapFloat(float value, bool horizontal) const;
    void FormatInput();
    void PlaceHandle();
};
