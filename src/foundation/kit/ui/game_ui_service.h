#pragma once

#include <concepts>
#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tasks/waits.h"
#include "foundation/kit/service.h"
#include "foundation/kit/ui/game_ui.h"

namespace Brindle {

/// Makes the game's interface root (a GameUI of class T) from its template at start-up; it lives for
/// the rest of the run. The world must outlive the service.
template <class T>
requires std::derived_from<T, GameUI>
class GameUIService : public Service {
public:
    struct Settings {
        bool activeOnStartup = true;  ///< Whether the root starts active (and wakes at once).
        std::string gameUITemplate;   ///< A world template whose root carries the T.
    };

    GameUIService(engine::World& world, Settings settings, std::string name = "GameUIService")
        : Service(std::move(name)), world(world), settings(std::move(settings)) {}

    /// The service line; makes the root, active or not as `activeOnStartup` says (an inactive root wakes
    /// when it is first activated), then waits one frame.
    engine::Task<> InitializeAsync() override {
        engine::Task<> base = Service::InitializeAsync();
        co_await base;
        initialized = true;
        {
            engine::World::BuildScope scope(world);
            engine::Object& root = world.Instantiate(settings.gameUITemplate);
            root.SetActive(settings.activeOnStartup);
            gameUI = root.Get<T>();
        }
        co_await engine::NextFrame();
    }

    /// The root; empty before the start (or when the template has no T).
    [[nodiscard]] T* GetGameUI() const { return gameUI.Get(); }
    /// The root's Popup; null before the start.
    template <class TPopup>
    TPopup* Popup(const PopupTemplate* popupTemplate = nullptr) {
        T* ui = gameUI.Get();
        return ui ? ui->template Popup<TPopup>(popupTemplate) : nullptr;
    }
    void SetActive(bool active) {
        if (T* ui = gameUI.Get()) ui->GetObject().SetActive(active);
    }

private:
    engine::World& world;
    Settings settings;
    engine::Handle<T> gameUI;
};

}  // namespace Brindle
