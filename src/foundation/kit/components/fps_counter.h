#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
class Canvas;
class RectTransform;
class Label;
}  // namespace engine

namespace Brindle {

/// A diagnostic overlay: "FPS: 58" in black on a grey box at the top left of the safe area, over every
/// screen. The value is the number of frames counted in each full second of real time (a window closes
/// once its frame times add up to 1 s or more; the count is not divided by the time). The box is
/// 85 x 25 and the text 18 high in units of a 480-pixel-wide screen, so it keeps its share of the
/// screen's width at any resolution.
///
/// It builds its own screen-overlay canvas as a child of its object (keep the object unscaled),
/// shown while the component is enabled and removed with it.
class FpsCounter final : public engine::Component {
public:
    struct Settings {
        int sortingOrder = 30000;  ///< Of its canvas: above every screen.
    };

    FpsCounter() = default;
    explicit FpsCounter(Settings s) : settings(s) {}

    /// Counts one frame of `unscaledDeltaTime` seconds (OnUpdate does it with the frame's real time).
    void Count(float unscaledDeltaTime);
    /// The value shown: the frame count of the last full window (0 before the first closes).
    [[nodiscard]] int Shown() const { return shown; }
    /// "FPS: " and the value.
    [[nodiscard]] std::string Text() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Place();

    Settings settings;
    int frames = 0;
    float elapsed = 0.f;  ///< Seconds of real time in the current window.
    int shown = 0;
    engine::Handle<engine::Object> overlay;
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::RectTransform> box;
    engine::Handle<engine::Label> label;
};

}  // namespace Brindle
