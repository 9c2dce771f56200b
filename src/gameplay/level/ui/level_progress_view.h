#pragma once

namespace Lumiro::UI {

/// The experience screen shown after the reward panel (the menus implement it); the level's life only
/// hides it at the start.
class ILevelProgressView {
public:
    virtual ~ILevelProgressView() = default;
    virtual void SetActive(bool active) = 0;
};

}  // namespace Lumiro::UI
