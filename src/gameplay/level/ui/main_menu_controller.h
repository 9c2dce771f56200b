#pragma once

namespace Lumiro::UI {

/// The main menu's controller, as the menu scene's start-up calls it (the menus implement it).
class IMainMenuController {
public:
    virtual ~IMainMenuController() = default;
    /// The set-up that runs when the controller is created: wires the carousel and the players search
    /// (whose end starts the level) and initialises the menu's screens. Running it again must leave one
    /// subscription per handler.
    virtual void SetUp() = 0;
    /// Hides the carousel, the players search, the skins shop, the season pass and the offers shop.
    virtual void HideScreens() = 0;
    /// Five fresh rival profiles, then the players search with its opening animation.
    virtual void StartSearch() = 0;
    /// The same with the search screen shown at once.
    virtual void StartSearchWithInstantShow() = 0;
};

}  // namespace Lumiro::UI
