#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "gameplay/level/ui/level_progress_view.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
class Object;
class UiImage;
}  // namespace engine
namespace Brindle {
class SceneData;
class SceneService;
}  // namespace Brindle
namespace Corvel::Repository {
class UserRepository;
}
namespace Lumiro::LevelManagement {
class GlobalLevelsData;
}

namespace Lumiro::UI {

class IWinPanelView;

/// The last screen of a level: the player level and its experience bar, which fills with what the
/// level paid. Each full bar is a level-up: the badge grows, the number goes up, and the card of the
/// level that the new player level unlocks loses its lock; the rest fills the next bar. At the last
/// player level (19) the bar is full and reads "MAX".
///
/// The profile's level is written when the level shown passes the stored one, never lower (the claim
/// usually stored it already). Next match and back each leave the level once, however fast the taps.
class LevelProgressView final : public engine::Component,
                                public engine::Injectable,
                                public ILevelProgressView {
public:
    static constexpr int MaxLevel = 19;

    struct Parts {
        engine::Handle<engine::Label> playerLevelText, playerXPText;
        engine::Handle<engine::Object> playerLevelRect;
        engine::Handle<engine::Object> lockCardRect, lockImageRect, lockInfoRect;
        engine::Handle<engine::Object> cardRect;
        engine::Handle<engine::CanvasGroup> cardCanvasGroup;  ///< The lock's veil over the card.
        engine::Handle<engine::Object> titleRect, progressBarRect, progressBarIconRect;
        engine::Handle<engine::UiImage> patternImage;
        engine::Handle<engine::UiImage> levelProgressSlider;  ///< Filled image.
        engine::Handle<engine::Button> nextMatchButton, backButton;
        engine::Handle<engine::CanvasGroup> canvasGroup;
        engine::Handle<engine::Object> panel;  ///< What scales in Y (the screen's object when empty).
        // The next level's card.
        engine::Handle<engine::Label> cardName, cardLocation, cardDifficulty;
        engine::Handle<engine::UiImage> cardPreview;
        engine::Handle<engine::Object> progressExpParticle, levelUpExpParticle;
    };
    struct Links {
        LevelManagement::GlobalLevelsData* globalLevelsData = nullptr;
        Corvel::Repository::UserRepository* userRepository = nullptr;
        Brindle::SceneService* sceneService = nullptr;
        std::shared_ptr<const Brindle::SceneData> mainMenuScene;
        IWinPanelView* winPanelView = nullptr;  ///< Hidden once this screen has faded in.
    };
    struct Settings {
        float xpAnimationDuration = 2.f;  ///< Seconds to fill a whole bar.
        float levelScaleDuration = 0.5f;
        float levelScaleFactor = 1.5f;
        std::string lockAnimSprite = "ui/lock_open";
    };

    LevelProgressView(Parts parts, Links links);
    LevelProgressView(Parts parts, Links links, Settings settings);

    void Inject(engine::Resolver& resolver) override;

    /// After the claim: what to add, and the profile's experience and level before it.
    void Initialize(float gainedExperience, float previousPlayerExperience, int previousPlayerLevel);
    void Show();
    void SetActive(bool active) override;
    void NextMatch();
    void GoToMenu();

    /// The reward panel under it, hidden once this screen has faded in.
    void SetWinPanel(IWinPanelView* panel) { links.winPanelView = panel; }
    /// What it works with (the container fills the unset services when the scene is built).
    [[nodiscard]] Links& GetLinks() { return links; }
    [[nodiscard]] int ShownLevel() const { return previousPlayerLevel; }
    [[nodiscard]] bool IsAnimating() const { return animation.Running(); }
    [[nodiscard]] bool Left() const { return leaving; }

protected:
    void OnDestroy() override;

private:
    engine::Task<> Opening();
    engine::Task<> AnimateExperienceProgress(float toAdd, float current);
    engine::Task<> Fill(float from, float to, float seconds, float required, bool levelUp);
    engine::Task<> LevelUpAnimation();
    engine::Task<> UnlockAnimation();
    void ShowExperience(float shown, float required);
    void ShowMax();
    void StartPulse();
    void StopPulse();
    void Leave(bool nextMatch);

    Parts parts;
    Links links;
    Settings settings;
    float gainedExperience = 0.f;
    float previousPlayerExperience = 0.f;
    int previousPlayerLevel = 1;
    bool unlocked = false;
    bool leaving = false;
    float lastSoundExperience = 0.f;
    engine::Tween pulse;
    engine::RoutineHandle opening, animation;
    engine::ScopedConnection nextClicked, backClicked;
};

}  // namespace Lumiro::UI
