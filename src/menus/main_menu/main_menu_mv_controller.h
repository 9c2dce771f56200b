#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "gameplay/level/ui/main_menu_controller.h"

namespace engine {
class Object;
}
namespace Brindle {
class SceneData;
class SceneService;
}  // namespace Brindle
namespace Corvel {
class RewardService;
}
namespace Corvel::Repository {
class UserRepository;
}
namespace Lumiro {
class ChooseNicknamePopup;
class MainMenuView;
class MenuSettingsPopup;
class PlayersSearchView;
class SpineSkinGenerator;
namespace Data {
class NicknameGenerator;
}
}  // namespace Lumiro
namespace Lumiro::UI {
class IMenuScreen;
class LevelsScrollerView;
}  // namespace Lumiro::UI

namespace Lumiro::LevelManagement {

class GlobalLevelsData;

/// The one controller of the menu scene: wires the carousel to the level selection and the end of
/// the players search to the race, sets up the screens and popups, offers the once-only rating prompt
/// after the main-menu tutorial, makes the five rivals of each search and leaves for the level behind
/// the game's own fade.
///
/// Everything binds once: a second set-up does nothing, a search asked for while one runs is ignored,
/// and however often the search's end is reported the level is started once.
class MainMenuMVController final : public engine::Component,
                                   public engine::Injectable,
                                   public UI::IMainMenuController {
public:
    static constexpr int BotsCount = 5;

    struct Links {
        UI::LevelsScrollerView* levelsScrollerView = nullptr;
        PlayersSearchView* playersSearchView = nullptr;
        MainMenuView* mainMenuView = nullptr;
        UI::IMenuScreen* skinsShopView = nullptr;
        UI::IMenuScreen* battlePassView = nullptr;
        UI::IMenuScreen* shopView = nullptr;
        Data::NicknameGenerator* nicknameGenerator = nullptr;
        SpineSkinGenerator* skinGenerator = nullptr;
        MenuSettingsPopup* settingsPopup = nullptr;
        ChooseNicknamePopup* chooseNicknamePopup = nullptr;
        /// A world template with a Lumiro::SceneTransition below it.
        std::string transitionTemplate;
        std::shared_ptr<const Brindle::SceneData> playSceneData;
    };

    MainMenuMVController() = default;
    explicit MainMenuMVController(Links links);

    void Inject(engine::Resolver& resolver) override;
    void SetServices(GlobalLevelsData* levels, Corvel::Repository::UserRepository* repository,
                     Brindle::SceneService* scenes, Corvel::RewardService* rewards);

    // UI::IMainMenuController
    void SetUp() override;
    void HideScreens() override;
    void StartSearch() override;
    void StartSearchWithInstantShow() override;

    void ShowScreens();
    void OnLevelChanged(int currentLevel);
    /// Starts the race once: clears the run's tally and leaves through the fade.
    void StartLevel();
    [[nodiscard]] bool LevelStarting() const { return levelStarting; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool PrepareSearch();
    static engine::Task<> DoSceneTransition(engine::Handle<engine::Object> canvas,
                                            Brindle::SceneService* scenes,
                                            std::shared_ptr<const Brindle::SceneData> sceneData);

    Links links;
    /// The season pass screen's component, when it is one: it may end before this controller when the
    /// scene or the world is cleared, and is then not torn down again.
    engine::Handle<engine::Component> battlePassComponent;
    bool battlePassIsComponent = false;
    GlobalLevelsData* globalLevelsData = nullptr;
    Corvel::Repository::UserRepository* userRepository = nullptr;
    Brindle::SceneService* sceneService = nullptr;
    Corvel::RewardService* rewardService = nullptr;
    bool setUpDone = false;
    bool levelStarting = false;
    engine::ScopedConnection levelChanged, searchFinished;
};

}  // namespace Lumiro::LevelManagement
