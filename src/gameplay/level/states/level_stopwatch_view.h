#pragma once

#include <string>

#include "engine/inject/injectable.h"
#include "engine/scene/component.h"

namespace Brindle {
class TextLabel;
}

namespace Lumiro::Statistics {
class LevelStopwatch;
}

namespace Lumiro::UI {

/// The HUD's run time: each frame its label shows the stopwatch's time as total minutes, seconds and
/// hundredths put into `timeFormat`.
class LevelStopwatchView final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        std::string timeFormat = "{0}:{1}:{2}";
    };

    LevelStopwatchView() = default;
    explicit LevelStopwatchView(Settings settings) : timeFormat(std::move(settings.timeFormat)) {}

    void Inject(engine::Resolver& resolver) override;
    void Construct(Statistics::LevelStopwatch* stopwatch, Brindle::TextLabel* label) {
        levelStopwatch = stopwatch;
        text = label;
    }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Statistics::LevelStopwatch* levelStopwatch = nullptr;
    std::string timeFormat = "{0}:{1}:{2}";
    Brindle::TextLabel* text = nullptr;
};

}  // namespace Lumiro::UI
