#pragma once

namespace engine {

/// A class bound with BindInterfacesAndSelfTo that implements this is ticked by its context once a
/// frame (after the routines and tweens, before the late updates) for as long as the context lives.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace engine
