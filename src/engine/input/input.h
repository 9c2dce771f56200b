#pragma once

namespace engine {

/// Keys, axes and touches of one engine (placeholder until the input layer lands).
class Input {
public:
    void BeginFrame(double now);
};

}  // namespace engine
