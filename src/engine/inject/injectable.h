#pragma once

namespace engine {

class Resolver;
class Container;

/// A component that takes things from the container implements this. Its context calls Inject once,
/// after the scene or template that made it is built and before its OnCreate:
///
///     class CameraShakerUser final : public Component, public Injectable {
///         void Inject(Resolver& r) override { shaker = &r.Get<CameraShaker>(); }
///         CameraShaker* shaker = nullptr;
///     };
///
/// What it gets lives at least as long as its context (the scene's or its object's), which outlives it.
class Injectable {
public:
    virtual ~Injectable() = default;
    virtual void Inject(Resolver& resolver) = 0;

private:
    friend class Container;
    bool injected = false;
};

}  // namespace engine
