/*
 * Sets up the interface for the whole run and builds popups from templates. OnCreate makes sure
 * there is an event dispatcher and keeps the interface's own object across scenes. Create files
 * each popup under its exact class, where Existing looks it up; it does not check for an earlier
 * one, so a second call makes another copy and replaces the entry.
 */
#include "foundation/kit/ui/game_ui.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "foundation/kit/ui/ui_event_system.h"

namespace Brindle {
namespace {

std::string ClassName(std::type_index type) {
    // The demangled name is allocated with malloc, hence free as the deleter; if demangling fails,
    // the raw name is used.
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void GameUI::OnCreate() {
    engine::World& world = GetWorld();
    if (UiEventDispatcher* existing = world.FindFirst<UiEventDispatcher>()) {
        engine::Log::Error("Remove EventSystem from this Scene! [{}]", existing->GetObject().Name());
    } else {
        engine::Object& eventSystem = world.ActiveScene().CreateObject("EventSystem");
        eventSystem.Add<UiEventDispatcher>();
        world.KeepAcrossScenes(eventSystem);
    }
    world.KeepAcrossScenes(GetObject());
}

UIPopup* GameUI::Existing(std::type_index popupClass) const {
    auto it = popups.find(popupClass);
    return it == popups.end() ? nullptr : it->second.Get();
}

UIPopup* GameUI::Create(std::type_index popupClass, const PopupTemplate* popupTemplate) {
    // A template passed in skips the search by type, but its popup's class is still checked on the
    // copy.
    if (!popupTemplate) {
        for (const PopupTemplate& t : settings.popupTemplates) {
            if (t.type == popupClass) {
                popupTemplate = &t;
                break;
            }
        }
    }
    if (!popupTemplate) {
        engine::Log::Error(
            "The popup {} is not among the popup templates of {}: add its template to popupTemplates",
            ClassName(popupClass), GetObject().Name());
        return nullptr;
    }
    engine::Placement placement;
    placement.parent = settings.popupsContainer ? settings.popupsContainer.Get() : &GetObject();
    engine::Object& copy = GetWorld().Instantiate(popupTemplate->templateName, placement);
    UIPopup* popup = copy.Get<UIPopup>();
    // The null test must come first, since typeid of a dereferenced null pointer throws. The
    // comparison uses the dynamic type, so a class derived from the requested one is refused too.
    if (!popup || std::type_index(typeid(*popup)) != popupClass) {
        engine::Log::Error("The template \"{}\" has no popup {} on its root", popupTemplate->templateName,
                           ClassName(popupClass));
        copy.Destroy();
        return nullptr;
    }
    popup->SetDestroyOnHide(false);
    popups[popupClass] = popup;
    return popup;
}

}  // namespace Brindle
