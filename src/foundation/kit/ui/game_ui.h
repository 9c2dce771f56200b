#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "foundation/kit/ui/ui_popup.h"

namespace Brindle {

/// A popup's template: a world template whose root carries a popup of exactly `type`.
struct PopupTemplate {
    std::string templateName;
    std::type_index type;

    template <class T>
    requires std::derived_from<T, UIPopup>
    [[nodiscard]] static PopupTemplate Of(std::string templateName) {
        return {std::move(templateName), std::type_index(typeid(T))};
    }
};

/// The persistent interface root: it makes sure there is one interface dispatcher object
/// ("EventSystem"), survives scene loads with its children, and hands out one popup per popup class,
/// made on first request under `popupsContainer` and reused from then on (hiding deactivates them).
class GameUI : public engine::Component {
public:
    struct Settings {
        engine::Handle<engine::Object> canvas;           ///< Not used by the root itself.
        engine::Handle<engine::Object> popupsContainer;  ///< Popups are made below it; unset: the root.
        std::vector<PopupTemplate> popupTemplates;
    };

    GameUI() = default;
    explicit GameUI(Settings settings) : settings(std::move(settings)) {}

    /// The popup of class T, or of the template's class when `popupTemplate` is given: the one made
    /// earlier (moved to the top of its siblings), else a new copy of the template, or of the first of
    /// `popupTemplates` of exactly that class. Null (with a logged error) when there is no template,
    /// and null when the popup of that class is not a T. The popup is not shown.
    template <class T>
    requires std::derived_from<T, UIPopup> T* Popup(const PopupTemplate* popupTemplate = nullptr) {
        std::type_index popupClass = popupTemplate ? popupTemplate->type : std::type_index(typeid(T));
        if (UIPopup* existing = Existing(popupClass)) {
            T* popup = dynamic_cast<T*>(existing);
            if (popup) popup->GetObject().SetAsLastSibling();
            return popup;
        }
        return dynamic_cast<T*>(Create(popupClass, popupTemplate));
    }

    [[nodiscard]] Settings& GetSettings() { return settings; }

protected:
    /// Makes the dispatcher object unless one exists (then logs an error), and keeps the root across
    /// scene loads.
    void OnCreate() override;

private:
    UIPopup* Existing(std::type_index popupClass) const;
    UIPopup* Create(std::type_index popupClass, const PopupTemplate* popupTemplate);

    Settings settings;
    std::map<std::type_index, engine::Handle<UIPopup>> popups;
};

}  // namespace Brindle
