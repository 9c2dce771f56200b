#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
}

namespace Lumiro::UI {

class ButtonWithText;

/// A tab panel: one tab button per child panel (each child of `submenusContainer` carries a Submenu,
/// named by its `submenuName`), and one child panel shown at a time; the chosen tab's button is the one
/// that cannot be pressed. Built once at injection, when `useSubmenus` is set; a build starts by
/// destroying the tab buttons there were. Two child panels of one name stop the build with an error.
class Submenu final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        std::string submenuName;
        bool useSubmenus = false;
        engine::Handle<engine::Object> submenusButtonsContainer;
        engine::Handle<engine::Object> submenusContainer;
        /// Makes one tab button under the given parent (the tab template).
        std::function<ButtonWithText*(engine::Object& parent)> submenuButtonPrefab;
    };

    explicit Submenu(Settings settings) : settings(std::move(settings)) {}

    void Inject(engine::Resolver&) override { Construct(); }
    void Construct();
    /// Builds the tabs from the child panels (throws std::logic_error on a repeated name).
    void InitializeSubmenus();
    void OnSubmenuPanelClick(Submenu& submenu, ButtonWithText& submenuButton);

    [[nodiscard]] const std::string& SubmenuName() const { return settings.submenuName; }
    [[nodiscard]] const std::vector<engine::Handle<Submenu>>& Submenus() const { return submenus; }
    [[nodiscard]] const std::vector<engine::Handle<ButtonWithText>>& SubmenuButtons() const {
        return submenuButtons;
    }

private:
    Settings settings;
    std::vector<engine::Handle<Submenu>> submenus;
    std::vector<engine::Handle<ButtonWithText>> submenuButtons;
    std::vector<engine::ScopedConnection> clicks;
};

}  // namespace Lumiro::UI
