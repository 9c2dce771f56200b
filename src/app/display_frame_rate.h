#pragma once

#include "engine/host/engine.h"

namespace app {

/// The display's refresh rate as the host reports it (frames a second).
inline int DisplayRefreshRate(const engine::Engine& engine) {
    return engine.GetScreen().refreshRate;
}

/// Makes the host's loop aim for `framesPerSecond` from the next frame on.
inline void SetTargetFrameRate(engine::Engine& engine, int framesPerSecond) {
    engine.SetTargetFrameRate(framesPerSecond);
}

}  // namespace app
