#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Brindle {

/// Sets the application's target frame rate to 60 when it starts. The main loop is the host's, above
/// the kit, so app/ hands in the function that sets it (engine::LoopSettings::targetFps).
class Mobile60FPS final : public engine::Component {
public:
    static constexpr int TargetFrameRate = 60;

    explicit Mobile60FPS(std::function<void(int)> setTargetFrameRate)
        : setTargetFrameRate(std::move(setTargetFrameRate)) {}

protected:
    void OnStart() override {
        if (setTargetFrameRate) setTargetFrameRate(TargetFrameRate);
    }

private:
    std::function<void(int)> setTargetFrameRate;
};

}  // namespace Brindle
