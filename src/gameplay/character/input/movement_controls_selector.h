#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Lumiro::Character {

/// One on-screen movement scheme offered to the player: its name and what choosing it does.
class MovementControlsSelector {
public:
    MovementControlsSelector(std::string name, std::function<void()> selectControllsAction)
        : Name(std::move(name)), selectControllsAction(std::move(selectControllsAction)) {}

    void Select() const {
        if (selectControllsAction) selectControllsAction();
    }

    std::string Name;

private:
    std::function<void()> selectControllsAction;
};

}  // namespace Lumiro::Character
