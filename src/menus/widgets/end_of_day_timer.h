#pragma once

#include <chrono>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Label;
}

namespace Lumiro::UI {

/// A label that counts down to the next midnight in UTC ("07h 05m 09s"), updated every frame.
class EndOfDayTimer final : public engine::Component {
public:
    void SetLabel(engine::Label* label) { timerText = label; }
    /// The text shown at `now`: the time left until the next 00:00 UTC as hours (0 to 23), minutes and
    /// seconds; exactly at midnight a whole day is left, which shows as zero hours.
    [[nodiscard]] static std::string Remaining(std::chrono::system_clock::time_point now);

protected:
    void OnUpdate() override;

private:
    engine::Handle<engine::Label> timerText;
};

}  // namespace Lumiro::UI
