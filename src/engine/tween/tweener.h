#pragma once

namespace engine {

class Engine;

/// Runs the tweens and delayed calls of one engine (placeholder until the tween layer lands).
class Tweener {
public:
    explicit Tweener(Engine& engine) : engine(engine) {}
    void Update();

private:
    [[maybe_unused]] Engine& engine;
};

}  // namespace engine
