#pragma once

#include <string>
#include <vector>

namespace engine {

/// A named axis read from keys: -1 while a negative key is held, +1 for a positive key, 0 for none or
/// both. With a sensitivity it ramps there instead of jumping.
struct InputAxis {
    std::string name;
    std::vector<std::string> negative;  ///< SDL key names, any case ("Left", "A").
    std::vector<std::string> positive;
    float sensitivity = 0.f;  ///< Units a second toward a held direction; 0 jumps at once (raw).
    float gravity = 0.f;      ///< Units a second back to 0 once released; 0 drops at once.
    bool snap = true;         ///< Reversing direction restarts from 0 instead of ramping through it.
};

/// The axes every engine starts with. "Horizontal" ramps over about a sixth of a second;
/// "HorizontalFlat", "Vertical" and "Jump" are raw.
std::vector<InputAxis> DefaultInputAxes();

}  // namespace engine
