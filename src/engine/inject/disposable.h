#pragma once

namespace engine {

/// A class bound with BindInterfacesAndSelfTo that implements this is disposed when its context ends
/// (its scene unloads, its object is destroyed, the application quits), newest first, before the
/// container lets go of it.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
