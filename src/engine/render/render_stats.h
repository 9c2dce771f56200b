#pragma once

#include <cstddef>

namespace engine {

/// What the last Render() did, summed over its cameras.
struct RenderStats {
    int cameras = 0;
    int considered = 0;  ///< Renderers tested against a camera (one per renderer and camera).
    int visible = 0;     ///< Of those, drawn.
    int culled = 0;      ///< Of those, outside the camera's view or culling mask.
    int batches = 0;     ///< Runs of geometry sharing state (what a draw call would be).
    int drawCalls = 0;   ///< Draw calls really made (0 without a GPU).
    size_t vertices = 0;
    size_t indices = 0;
    double buildMilliseconds = 0.0;  ///< CPU time spent culling, sorting and building batches.
};

}  // namespace engine
