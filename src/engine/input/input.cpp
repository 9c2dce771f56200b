/*
 * Turns queued events into the key, mouse, touch, text and axis state of one frame. The Queue
 * methods only append; BeginFrame clears the previous frame's edges, applies events in order until
 * Apply returns false, leaves the rest queued and then moves the axes. The "changed" collections
 * record what has already switched this frame, and Apply consults them to refuse a second switch.
 */
#include "engine/input/input.h"

#include "engine/core/ascii.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// Never overshoots: from 0.95 toward 1 with a step of 0.1 it returns 1, not 1.05. A step of 0
// leaves the value where it is.
float MoveTowards(float value, float target, float maxStep) {
    if (std::abs(target - value) <= maxStep) return target;
    return value + (target > value ? maxStep : -maxStep);
}

}  // namespace

std::vector<InputAxis> DefaultInputAxes() {
    return {
        {.name = "Horizontal",
         .negative = {"Left", "A"},
         .positive = {"Right", "D"},
         .sensitivity = 6.f,
         .gravity = 6.f},
        {.name = "HorizontalFlat", .negative = {"Left", "A"}, .positive = {"Right", "D"}},
        {.name = "Vertical", .negative = {"Down", "S"}, .positive = {"Up", "W"}},
        {.name = "Jump", .negative = {}, .positive = {"Space", "Up", "W"}},
    };
}

Input::Input() {
    for (auto& axis : DefaultInputAxes()) SetAxis(std::move(axis));
}

// --- queueing --------------------------------------------------------------------------------------------

void Input::QueueKey(std::string_view name, bool down) {
    // Lower case here must match the key lists stored by SetAxis and the lookups in GetKey, since
    // the map compares names exactly.
    queue.push_back({.kind = Event::Kind::Key, .name = AsciiLower(name), .down = down});
}
void Input::QueueTouchDown(int id, Vec2 position) {
    queue.push_back({.kind = Event::Kind::TouchDown, .id = id, .position = position});
}
void Input::QueueTouchMove(int id, Vec2 position) {
    queue.push_back({.kind = Event::Kind::TouchMove, .id = id, .position = position});
}
void Input::QueueTouchUp(int id, Vec2 position) {
    queue.push_back({.kind = Event::Kind::TouchUp, .id = id, .position = position});
}
void Input::QueueTouchCancel(int id) {
    // Carries no position, so ApplyTouch leaves the finger where it was last seen.
    queue.push_back({.kind = Event::Kind::TouchCancel, .id = id});
}
void Input::QueueMouseButton(MouseButton button, bool down, Vec2 position) {
    queue.push_back(
        {.kind = Event::Kind::Button, .id = static_cast<int>(button), .down = down, .position = position});
}
void Input::QueueMouseMove(Vec2 position) {
    queue.push_back({.kind = Event::Kind::MouseMove, .position = position});
}
void Input::QueueWheel(Vec2 steps) {
    // The steps travel in the position field, which Apply adds to wheel.
    queue.push_back({.kind = Event::Kind::Wheel, .position = steps});
}
void Input::QueueText(std::string_view utf8) {
    queue.push_back({.kind = Event::Kind::Text, .name = std::string(utf8)});
}
void Input::QueueReleaseAll() {
    queue.push_back({.kind = Event::Kind::Release});
}

// --- the frame -------------------------------------------------------------------------------------------

void Input::BeginFrame(double frameTime) {
    now = frameTime;
    // lastFrame starts at -1, so the first frame has a dt of 0. A time that runs backwards also
    // gives 0, which keeps the axis ramps from moving the wrong way.
    float dt = lastFrame < 0.0 ? 0.f : static_cast<float>(std::max(0.0, frameTime - lastFrame));
    lastFrame = frameTime;

    // What ended last frame has been seen; the rest stands still until an event moves it.
    std::erase_if(touches, [](const Touch& t) { return !t.Down(); });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Keys released last frame stayed in the map so that GetKeyUp could find them; they go now.
    std::erase_if(keys, [](const auto& entry) { return !entry.second.held; });
    for (auto& [name, flags] : keys) flags.down = flags.up = false;
    for (Flags& b : buttons) b.down = b.up = false;
    keysChanged.clear();
    buttonsChanged = {};
    touchesChanged.clear();
    wheel = {};
    text.clear();

    size_t applied = 0;
    while (applied < queue.size() && Apply(queue[applied])) ++applied;
    // The refused event stays at the front, so order is kept. If down, up, down of one key are
    // queued together, this frame applies the first, the next frame the second and the one after
    // that the third.
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(applied));

    // Runs after the events, so an axis responds in the same frame as its key.
    UpdateAxes(dt);
}

bool Input::Apply(const Event& e) {
    switch (e.kind) {
        case Event::Kind::Key: {
            auto it = keys.find(e.name);
            bool held = it != keys.end() && it->second.held;
            if (held == e.down) return true;  // a repeat, or the release of a key never seen pressed
            // Tested after the repeat check, so a repeat of a key that just changed is swallowed
            // instead of holding up the queue.
            if (keysChanged.contains(e.name)) return false;
            Flags& flags = keys[e.name];
            flags.held = e.down;
            (e.down ? flags.down : flags.up) = true;
            keysChanged.insert(e.name);
            return true;
        }
        case Event::Kind::TouchDown:
        case Event::Kind::TouchMove:
        case Event::Kind::TouchUp:
        case Event::Kind::TouchCancel:
            return ApplyTouch(e.kind, e.id, e.position);
        case Event::Kind::Button: {
            // Clamped because the id indexes the three button slots.
            auto i = static_cast<size_t>(std::clamp(e.id, 0, 2));
            if (buttons[i].held == e.down) return true;
            bool finger = mouseIsFinger && i == Index(MouseButton::Left);
            // The left button and finger 0 must switch in the same frame, so the event waits if
            // either has already changed. This is also why the result of ApplyTouch can be ignored
            // further down: it has no reason left to refuse.
            if (buttonsChanged[i] || (finger && touchesChanged.contains(0))) return false;
            mousePosition = e.position;
            buttons[i].held = e.down;
            (e.down ? buttons[i].down : buttons[i].up) = true;
            buttonsChanged[i] = true;
            if (finger) ApplyTouch(e.down ? Event::Kind::TouchDown : Event::Kind::TouchUp, 0, e.position);
            return true;
        }
        case Event::Kind::MouseMove:
            mousePosition = e.position;
            if (mouseIsFinger && buttons[Index(MouseButton::Left)].held)
                ApplyTouch(Event::Kind::TouchMove, 0, e.position);
            return true;
        case Event::Kind::Wheel:
            wheel += e.position;
            return true;
        case Event::Kind::Text:
            // Text that arrives while input is inactive is consumed and dropped, not saved for
            // later.
            if (textInputActive) text += e.name;
            return true;
        case Event::Kind::Release:
            return ApplyRelease();
    }
    return true;
}

bool Input::ApplyTouch(Event::Kind kind, int id, Vec2 position) {
    Touch* touch = FindActive(id);
    switch (kind) {
        case Event::Kind::TouchDown:
            if (touch) return ApplyTouch(Event::Kind::TouchMove, id, position);  // a missed lift
            // The same id may have lifted earlier this frame. That touch is still listed as ended,
            // so the new landing waits until it has been seen and removed.
            if (touchesChanged.contains(id)) return false;
            touches.push_back({.id = id,
                               .phase = TouchPhase::Began,
                               .position = position,
                               .startPosition = position,
                               .startTime = now});
            touchesChanged.insert(id);
            return true;
        case Event::Kind::TouchMove:
            if (!touch) return true;
            // Added up because several moves can arrive in one frame: x going from 10 to 14 to 20
            // gives a delta of 10.
            touch->deltaPosition += position - touch->position;
            touch->position = position;
            // A finger that lands and moves in one frame stays Began, so its landing is not
            // hidden.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            return true;
        case Event::Kind::TouchUp:
        case Event::Kind::TouchCancel:
            if (!touch) return true;
            // Only landing and ending are recorded as changes, so a move earlier in the frame does
            // not delay the lift, but a landing does.
            if (touchesChanged.contains(id)) return false;
            if (kind == Event::Kind::TouchUp) {
                touch->deltaPosition += position - touch->position;
                touch->position = position;
            }
            touch->phase = kind == Event::Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            touchesChanged.insert(id);
            return true;
        default:
            return true;
    }
}

bool Input::ApplyRelease() {
    // Whatever changed this frame must be seen first; the release waits one frame for it.
    bool anyButton = std::ranges::any_of(buttonsChanged, [](bool b) { return b; });
    if (!keysChanged.empty() || !touchesChanged.empty() || anyButton) return false;
    for (auto& [name, flags] : keys)
        if (flags.held) {
            // Flags are changed in place and nothing is erased, which keeps the loop valid and
            // leaves the release visible to GetKeyUp this frame.
            flags.held = false;
            flags.up = true;
            keysChanged.insert(name);
        }
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].held) {
            buttons[i].held = false;
            buttons[i].up = true;
            buttonsChanged[i] = true;
        }
    for (Touch& t : touches)
        if (t.Down()) {
            // The mouse's finger 0 passes through here as well, so on a release it ends as
            // Canceled, whereas lifting the button gives Ended.
            t.phase = TouchPhase::Canceled;
            touchesChanged.insert(t.id);
        }
    return true;
}

// Skips touches that have ended, so a reused id does not revive one. The pointer is good only
// until touches is next changed.
Touch* Input::FindActive(int id) {
    for (Touch& t : touches)
        if (t.id == id && t.Down()) return &t;
    return nullptr;
}

// Unlike FindActive, also returns a touch that ended this frame. The pointer should not be kept
// past the next BeginFrame, which erases and adds touches.
const Touch* Input::FindTouch(int id) const {
    for (const Touch& t : touches)
        if (t.id == id) return &t;
    return nullptr;
}

// --- keys and axes ----------------------------------------------------------------------------------------

bool Input::GetKey(std::string_view name) const {
    auto it = keys.find(AsciiLower(name));
    return it != keys.end() && it->second.held;
}
bool Input::GetKeyDown(std::string_view name) const {
    auto it = keys.find(AsciiLower(name));
    return it != keys.end() && it->second.down;
}
bool Input::GetKeyUp(std::string_view name) const {
    auto it = keys.find(AsciiLower(name));
    return it != keys.end() && it->second.up;
}
bool Input::AnyKeyDown() const {
    return std::ranges::any_of(keys, [](const auto& entry) { return entry.second.down; });
}

// Replacing an axis keeps its current value, so it ramps on from there; a new axis starts at 0.
// Key names ignore case, but axis names are compared exactly.
void Input::SetAxis(InputAxis axis) {
    for (auto& list : {&axis.negative, &axis.positive})
        for (std::string& key : *list) key = AsciiLower(key);
    for (AxisState& a : axes)
        if (a.settings.name == axis.name) {
            a.settings = std::move(axis);
            return;
        }
    axes.push_back({std::move(axis), 0.f});
}

const Input::AxisState& Input::Axis(std::string_view name) const {
    for (const AxisState& a : axes)
        if (a.settings.name == name) return a;
    std::string known;
    for (const AxisState& a : axes) known += (known.empty() ? "" : ", ") + a.settings.name;
    throw std::invalid_argument(fmt::format("no input axis named '{}' (known: {})", name, known));
}

// Several keys on one side count once: Left and A together give -1 for "Horizontal", and holding D
// as well gives 0.
float Input::Raw(const InputAxis& axis) const {
    auto held = [this](const std::vector<std::string>& names) {
        return std::ranges::any_of(names, [this](const std::string& n) {
            auto it = keys.find(n);
            return it != keys.end() && it->second.held;
        });
    };
    return (held(axis.positive) ? 1.f : 0.f) - (held(axis.negative) ? 1.f : 0.f);
}

float Input::GetAxis(std::string_view name) const {
    return Axis(name).value;
}
float Input::GetAxisRaw(std::string_view name) const {
    return Raw(Axis(name).settings);
}

// With a sensitivity of 6 and a dt of 0.05 the step is 0.3, so a held key takes the value through
// 0.3, 0.6 and 0.9 to 1 in four frames.
void Input::UpdateAxes(float dt) {
    for (AxisState& a : axes) {
        const InputAxis& s = a.settings;
        float target = Raw(s);
        if (target != 0.f) {
            // A negative product means the value and the target have opposite signs. At 0.6 with a
            // target of -1, the value drops to 0 and, with a step of 0.3, ends this same frame at
            // -0.3.
            if (s.snap && a.value * target < 0.f) a.value = 0.f;
            a.value = s.sensitivity > 0.f ? MoveTowards(a.value, target, s.sensitivity * dt) : target;
        } else {
            // Also taken when both directions are held, since Raw then returns 0.
            a.value = s.gravity > 0.f ? MoveTowards(a.value, 0.f, s.gravity * dt) : 0.f;
        }
    }
}

}  // namespace engine
