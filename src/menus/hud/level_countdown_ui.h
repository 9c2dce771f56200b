#pragma once

#include <utility>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Label;
}
namespace Lumiro::Statistics {
class LevelStopwatch;
}

/// The start countdown over a regular race: each remaining whole second (rounded up) pops in, then
/// "START!", after which the label shrinks away for the rest of the level.
class LevelCountdownUI final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        engine::Vec2 startScale{0.f};
        engine::Vec2 targetScale{1.f};
        float tweenDuration = 0.5f;  ///< Seconds of each pop (ease-out back).
    };

    LevelCountdownUI(engine::Handle<engine::Label> countdownText, Settings settings,
                     Lumiro::Statistics::LevelStopwatch* stopwatch = nullptr)
        : countdownText(std::move(countdownText)), settings(settings), stopwatch(stopwatch) {}

    void Inject(engine::Resolver& resolver) override;
    [[nodiscard]] bool IsCounting() const { return isCounting; }
    [[nodiscard]] int LastDisplayedNumber() const { return lastDisplayedNumber; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Pop();

    engine::Handle<engine::Label> countdownText;
    Settings settings;
    Lumiro::Statistics::LevelStopwatch* stopwatch = nullptr;
    bool isCounting = false;
    int lastDisplayedNumber = -1;
    engine::ScopedConnection started;
};
