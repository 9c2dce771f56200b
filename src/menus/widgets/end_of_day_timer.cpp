/*
 * Rewrites a label each frame with the time left in the current UTC day.
 */
#include "menus/widgets/end_of_day_timer.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/ui/label.h"

namespace Lumiro::UI {

std::string EndOfDayTimer::Remaining(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    auto midnight = floor<days>(now) + days(1);
    auto left = midnight - now;
    auto totalSeconds = duration_cast<seconds>(left).count();
    // 25509 seconds give 7, 5 and 9; a full day of 86400 gives 24 % 24 = 0. Fractions of a second
    // were already dropped.
    long long hours = (totalSeconds / 3600) % 24;
    long long minutes = (totalSeconds / 60) % 60;
    long long secs = totalSeconds % 60;
    return fmt::format("{:02}h {:02}m {:02}s", hours, minutes, secs);
}

void EndOfDayTimer::OnUpdate() {
    if (timerText) timerText->SetText(Remaining(GetTime().UtcNow()));
}

}  // namespace Lumiro::UI
