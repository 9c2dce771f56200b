#pragma once

namespace Lumiro::Objects {

/// What an explosion does to an object it reaches (another explosive box arms its fuse).
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void DestroyAction() = 0;
};

}  // namespace Lumiro::Objects
