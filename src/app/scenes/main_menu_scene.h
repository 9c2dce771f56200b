#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/skeleton/skeleton_data.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine
namespace device {
class AdMediationSdk;
}
namespace Brindle {
class MusicService;
class SceneData;
class SceneService;
}  // namespace Brindle
namespace Lumiro::Data {
class NicknameDatabase;
}
namespace Lumiro::Tutorial {
struct TutorialSequencesFile;
}
namespace Lumiro::Skins {
class SkinDatabase;
}
namespace Lumiro::Shop {
struct ShopCatalogues;
}

namespace app {

/// What the game's menu scene is made with. Everything must outlive the scene.
struct MainMenuSceneLinks {
    engine::SkeletonDataRef catSkeleton;
    std::shared_ptr<const Lumiro::Skins::SkinDatabase> skins;
    /// What the shops sell and the season pass gives.
    std::shared_ptr<const Lumiro::Shop::ShopCatalogues> catalogues;
    std::shared_ptr<const Lumiro::Data::NicknameDatabase> nicknames;
    Brindle::SceneService* scenes = nullptr;
    Brindle::MusicService* music = nullptr;
    std::shared_ptr<const Brindle::SceneData> levelScene;  ///< The race, loaded when the search ends.
    /// The menu's one-time guide; none: no guide.
    std::shared_ptr<const Lumiro::Tutorial::TutorialSequencesFile> tutorials;
    bool developer = false;                    ///< The developer buttons.
    std::function<void()> setDefaultGraffiti;  ///< Gives a player without a tag the default one.
    /// The mediation SDK, whose banner callbacks the start-up follows; none: it follows nothing.
    device::AdMediationSdk* mediation = nullptr;
};

/// The main menu: the main screen with the player's level, nickname, season pass and purse and the cat
/// in its outfit; the level carousel; the players search that leads into the race; the settings and
/// nickname popups. Buttons outside scripts tap: PlayButton, SkinsButton, PassButton, ShopButton,
/// SettingsButton, BackButton, CloseButton, LevelCard0, LevelCard1, ... and those of the shops (see
/// menus/shops).
void BuildMainMenuScene(engine::Scene& scene, const MainMenuSceneLinks& links);

/// The template of the menu's own fade into the race ("MenuTransition"): a full-screen canvas kept
/// above everything, with the fade's SceneTransition.
inline constexpr const char* MenuTransitionTemplate = "MenuTransition";
void BuildMenuTransition(engine::Object& root);

/// The template of the rating popup the publisher kit's prompt opens ("RateUsPopup").
void BuildRateUsPopup(engine::Object& root, const engine::SkeletonDataRef& catSkeleton);

}  // namespace app
