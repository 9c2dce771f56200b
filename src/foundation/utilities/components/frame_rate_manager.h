#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Lumiro::Utilites {

/// Picks the frame rate when it is created: the display's refresh rate while the preference
/// "HighFPSOn" is 1 (written as 1 when missing, without saving the store), 30 otherwise. The host's
/// display and main loop are above the foundation, so app/ hands in the two functions.
class FrameRateManager final : public engine::Component {
public:
    struct Display {
        std::function<int()> refreshRate;             ///< Whole frames a second (60, 90, 120).
        std::function<void(int)> setTargetFrameRate;  ///< Frames a second the loop aims for.
    };

    static constexpr const char* HighFpsKey = "HighFPSOn";
    static constexpr int LowFrameRate = 30;

    explicit FrameRateManager(Display display) : display(std::move(display)) {}

protected:
    void OnCreate() override;

private:
    Display display;
};

}  // namespace Lumiro::Utilites
