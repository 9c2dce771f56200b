#pragma once

#include <functional>

#include "engine/inject/container.h"
#include "gameplay/level/states/level_analytics.h"
#include "gameplay/level/states/level_states_behaviour.h"

namespace Lumiro::Character {
class CharacterProvider;
class CharacterMovement;
}  // namespace Lumiro::Character

namespace Lumiro::LevelManagement {

/// The views, stopwatch and catalogue both behaviours keep, and what they do alike.
class LevelStatesBehaviourBase : public ILevelStatesBehaviour {
public:
    void Initialize(UI::IRunResultView* runResultView, UI::IWinPanelView* winPanelView,
                    Statistics::LevelStopwatch* levelStopwatch, GlobalLevelsData* globalLevelsData,
                    UI::ILevelProgressView* levelProgressView) override;

protected:
    LevelStatesBehaviourBase(Character::CharacterProvider* character, ILevelAnalytics* analytics)
        : character(character), analytics(analytics ? analytics : &vantorel) {}
    [[nodiscard]] Character::CharacterMovement* Movement() const;
    /// Controls off with a dynamic body; the velocity kept or zeroed.
    void ControlsOff(bool resetVelocity) const;
    void HideEndScreens() const;
    /// Calls `call` after `seconds` of scaled game time, while the stopwatch (the scene) lives.
    void After(float seconds, std::function<void()> call) const;

    Character::CharacterProvider* character;
    VantorelLevelAnalytics vantorel;
    ILevelAnalytics* analytics;
    UI::IRunResultView* runResultView = nullptr;
    UI::IWinPanelView* winPanelView = nullptr;
    UI::ILevelProgressView* levelProgressView = nullptr;
    Statistics::LevelStopwatch* levelStopwatch = nullptr;
    GlobalLevelsData* globalLevelsData = nullptr;
};

/// A raced level: countdown with the controls off, then the run; at the finish the best time, the
/// podium, the rewards and the win animation, and two seconds later the podium opens (with an
/// interstitial once the rating prompt has been shown).
class DefaultLevelStatesBehaviour final : public LevelStatesBehaviourBase {
public:
    using Dependencies = engine::Needs<Character::CharacterProvider*, ILevelAnalytics*>;
    DefaultLevelStatesBehaviour(Character::CharacterProvider* character, ILevelAnalytics* analytics)
        : LevelStatesBehaviourBase(character, analytics) {}

    void OnLevelStarted() override;
    void OnLevelFinished(Corvel::RewardService* rewardService, LevelInfo& levelInfo) override;
    void OnRunStarted() override;
};

/// The guided first level: no countdown (the clock runs from the first frame), no start event, no
/// podium; at the finish the rewards, the best time and the reward panel, and the guide is marked done.
class GuideLevelStatesBehaviour final : public LevelStatesBehaviourBase {
public:
    using Dependencies = engine::Needs<Character::CharacterProvider*, ILevelAnalytics*>;
    GuideLevelStatesBehaviour(Character::CharacterProvider* character, ILevelAnalytics* analytics)
        : LevelStatesBehaviourBase(character, analytics) {}

    void OnLevelStarted() override;
    void OnLevelFinished(Corvel::RewardService* rewardService, LevelInfo& levelInfo) override;
    void OnRunStarted() override {}
};

}  // namespace Lumiro::LevelManagement
