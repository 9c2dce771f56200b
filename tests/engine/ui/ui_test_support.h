#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/time.h"
#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_system.h"

namespace engine::uitest {

/// Fingers and frames for interface tests: everything goes through the input queue, as the host and
/// the playtest tool feed it.
class Fingers {
public:
    explicit Fingers(Engine& e, SimulatedClock& c) : engine(e), clock(c) {}

    void Frame(double seconds = 1.0 / 60.0) {
        clock.Advance(seconds);
        engine.RunFrame(seconds);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Down(int id, Vec2 p) {
        engine.GetInput().QueueTouchDown(id, p);
        Frame();
    }
    void Move(int id, Vec2 p) {
        engine.GetInput().QueueTouchMove(id, p);
        Frame();
    }
    void Up(int id, Vec2 p) {
        engine.GetInput().QueueTouchUp(id, p);
        Frame();
    }
    void Tap(Vec2 p, int id = 1) {
        Down(id, p);
        Up(id, p);
    }
    /// Presses at `from`, moves to `to` in `steps` frames, releases there.
    void Swipe(Vec2 from, Vec2 to, int steps = 10, int id = 1) {
        Down(id, from);
        for (int i = 1; i <= steps; ++i)
            Move(id, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Up(id, to);
    }

private:
    Engine& engine;
    SimulatedClock& clock;
};

/// An engine without a GPU whose screen is `width` x `height` pixels.
struct HeadlessUi {
    HeadlessUi(int width = 1920, int height = 1080) { engine.GetRenderer().SetTargetSize(width, height); }
    Scene& GetScene() { return engine.GetWorld().ActiveScene(); }
    UiSystem& Ui() { return engine.GetUi(); }
    /// The object at a path, or a test failure (thrown).
    Object& Find(std::string_view path) {
        Object* o = engine.GetWorld().FindObject(path);
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    template <class T>
    T& Get(std::string_view path) {
        T* t = Find(path).Get<T>();
        if (!t) throw std::runtime_error("no such component on " + std::string(path));
        return *t;
    }
    /// The screen centre of an element, in pixels from the top left.
    Vec2 CenterOf(const Object& o) { return o.Get<RectTransform>()->ScreenRect().Center(); }

    SimulatedClock clock;
    Engine engine{clock};
    Fingers fingers{engine, clock};
};

}  // namespace engine::uitest
