#pragma once

#include <array>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input_axis.h"
#include "engine/input/touch.h"

namespace engine {

enum class MouseButton { Left, Middle, Right };

/// Keys, axes, fingers, the mouse and typed text of one engine, as of the current frame.
///
/// Nothing reaches the state directly: the host (from the window's events) and the playtest tool (from
/// a script) queue events, and BeginFrame applies them at the start of each frame, so both go through
/// the same path. Every change is seen for at least one whole frame: when a key, a mouse button or a
/// finger changes twice before a frame (pressed and released at once, a tap), the second change and
/// everything queued after it wait for the next frame.
///
/// Positions are drawable pixels from the top left of the window. The left mouse button is also
/// finger 0 (SetMouseIsFinger); the host hands screen fingers ids from 1 and ignores the mouse events a
/// touch screen synthesises, so one press is never seen twice.
class Input {
public:
    Input();

    // --- queueing (the host and tools) ---------------------------------------------------------------
    /// `name` is an SDL key name ("Space", "Left", "A"); case does not matter. Repeats are ignored.
    void QueueKey(std::string_view name, bool down);
    void QueueTouchDown(int id, Vec2 position);
    void QueueTouchMove(int id, Vec2 position);
    void QueueTouchUp(int id, Vec2 position);
    /// The system took the finger away (a call, a gesture): it ends as Canceled.
    void QueueTouchCancel(int id);
    void QueueMouseButton(MouseButton button, bool down, Vec2 position);
    void QueueMouseMove(Vec2 position);
    /// Wheel steps: y positive away from the user, x positive to the right.
    void QueueWheel(Vec2 steps);
    /// UTF-8 text typed (delivered only while text input is active, but queued regardless).
    void QueueText(std::string_view utf8);
    /// Focus went away: every held key and button goes up and every finger is canceled.
    void QueueReleaseAll();
    [[nodiscard]] size_t PendingEvents() const { return queue.size(); }

    /// Applies what was queued; called by Engine::RunFrame with the unscaled time (seconds).
    void BeginFrame(double now);

    // --- keys -----------------------------------------------------------------------------------------
    [[nodiscard]] bool GetKey(std::string_view name) const;      ///< Held.
    [[nodiscard]] bool GetKeyDown(std::string_view name) const;  ///< Pressed this frame.
    [[nodiscard]] bool GetKeyUp(std::string_view name) const;    ///< Released this frame.
    [[nodiscard]] bool AnyKeyDown() const;

    // --- axes -----------------------------------------------------------------------------------------
    /// The axis's current value in [-1, 1]; throws std::invalid_argument for an unknown name.
    [[nodiscard]] float GetAxis(std::string_view name) const;
    /// The axis's keys right now (-1, 0 or 1), ignoring its ramp.
    [[nodiscard]] float GetAxisRaw(std::string_view name) const;
    /// Adds an axis or replaces the one of that name.
    void SetAxis(InputAxis axis);

    // --- fingers --------------------------------------------------------------------------------------
    /// Current touches in the order they landed, including those that ended this frame.
    [[nodiscard]] std::span<const Touch> Touches() const { return touches; }
    [[nodiscard]] const Touch* FindTouch(int id) const;
    /// Whether the left mouse button acts as finger 0 (true by default).
    void SetMouseIsFinger(bool value) { mouseIsFinger = value; }

    // --- mouse ----------------------------------------------------------------------------------------
    [[nodiscard]] Vec2 MousePosition() const { return mousePosition; }
    [[nodiscard]] bool GetMouseButton(MouseButton b) const { return buttons[Index(b)].held; }
    [[nodiscard]] bool GetMouseButtonDown(MouseButton b) const { return buttons[Index(b)].down; }
    [[nodiscard]] bool GetMouseButtonUp(MouseButton b) const { return buttons[Index(b)].up; }
    /// Wheel steps of this frame.
    [[nodiscard]] Vec2 MouseWheel() const { return wheel; }

    // --- text -----------------------------------------------------------------------------------------
    /// A text field asks for typed text (the host then opens the system's text input).
    void SetTextInputActive(bool value) { textInputActive = value; }
    [[nodiscard]] bool TextInputActive() const { return textInputActive; }
    /// UTF-8 typed this frame; empty while text input is not active.
    [[nodiscard]] const std::string& Text() const { return text; }

private:
    struct Event {
        enum class Kind {
            Key,
            TouchDown,
            TouchMove,
            TouchUp,
            TouchCancel,
            Button,
            MouseMove,
            Wheel,
            Text,
            Release
        };
        Kind kind;
        std::string name;  ///< Key name (lower case) or text.
        int id = 0;        ///< Finger id or mouse button.
        bool down = false;
        Vec2 position{};
    };
    struct Flags {
        bool held = false, down = false, up = false;
    };
    struct AxisState {
        InputAxis settings;
        float value = 0.f;
    };

    static size_t Index(MouseButton b) { return static_cast<size_t>(b); }
    /// Applies one event; false when it would change something already changed this frame.
    bool Apply(const Event& e);
    bool ApplyTouch(Event::Kind kind, int id, Vec2 position);
    bool ApplyRelease();
    Touch* FindActive(int id);
    const AxisState& Axis(std::string_view name) const;
    float Raw(const InputAxis& axis) const;
    void UpdateAxes(float dt);

    std::vector<Event> queue;
    std::map<std::string, Flags, std::less<>> keys;
    std::set<std::string, std::less<>> keysChanged;
    std::array<Flags, 3> buttons{};
    std::array<bool, 3> buttonsChanged{};
    std::vector<Touch> touches;
    std::set<int> touchesChanged;
    std::vector<AxisState> axes;
    Vec2 mousePosition{};
    Vec2 wheel{};
    std::string text;
    double now = 0.0;
    double lastFrame = -1.0;
    bool mouseIsFinger = true;
    bool textInputActive = false;
};

}  // namespace engine
