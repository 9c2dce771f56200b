#pragma once

#include <string>

namespace bench {

/// A race in a real window (the display from $DISPLAY), as tools/bench/window.sh runs it.
struct WindowOptions {
    std::string level;
    int route = 1;
    int width = 1280;
    int height = 720;
    int fps = 60;             ///< Frames a second aimed for.
    double seconds = 0.0;     ///< Seconds of the race measured; 0: to the finish.
    double launchedAt = 0.0;  ///< When the process was launched, in seconds since the epoch.
};

/// Prints the time to the first picture, the race's frame rate, CPU in cores and peak memory; 0 when
/// the race reached the finish.
int RunWindowRace(const WindowOptions& options);

}  // namespace bench
