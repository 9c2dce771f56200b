#pragma once

namespace Lumiro::UI {

/// A screen the main menu opens and the controller sets up: the skins shop, the season pass and the
/// offers shop implement it.
class IMenuScreen {
public:
    virtual ~IMenuScreen() = default;
    /// Called once by the controller's set-up.
    virtual void Initialize() = 0;
    /// Opens the screen from the main menu.
    virtual void Open() = 0;
    /// Shows or hides the screen's object (the controller's ShowScreens and HideScreens).
    virtual void SetScreenActive(bool active) = 0;
    /// Whether it has unclaimed free items (the offers shop's badge); false for the others.
    [[nodiscard]] virtual bool HasUnclaimedDefaultItems() const { return false; }
    /// The controller's teardown.
    virtual void Teardown() {}
};

}  // namespace Lumiro::UI
