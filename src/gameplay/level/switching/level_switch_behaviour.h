#pragma once

namespace Lumiro::LevelManagement {

class LevelInfo;

/// What happens to a level right after it is built, before the player is placed in it.
class ILevelSwitchBehaviour {
public:
    virtual ~ILevelSwitchBehaviour() = default;
    /// `previousLevel` is nullptr on the first switch of a scene.
    virtual void OnLevelSwitched(LevelInfo* previousLevel, LevelInfo& newLevel) = 0;
};

/// Builds every room's walls and mask, and links each room without next rooms to the rooms its gates
/// lead into, in the rooms' order.
class DefaultLevelSwitchBehaviour final : public ILevelSwitchBehaviour {
public:
    void OnLevelSwitched(LevelInfo* previousLevel, LevelInfo& newLevel) override;
};

}  // namespace Lumiro::LevelManagement
