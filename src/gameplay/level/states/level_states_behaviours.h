#pragma once

#include <string>

#include "engine/inject/container.h"
#include "foundation/utilities/text_format_utilities.h"
#include "gameplay/level/states/level_states_behaviour.h"

namespace Lumiro::Character {
class CharacterProvider;
class CharacterMovement;
}  // namespace Lumiro::Character

namespace Lumiro::LevelManagement {

/// The analytics numbers of the levels: a regular level is its index plus two in both its start and
/// its completion events (the guided level completes as 1 and sends no start).
struct LevelAnalytics {
    static constexpr int GuideLevelNumber = 1;
    [[nodiscard]] static constexpr int RegularLevelNumber(int levelIndex) { return levelIndex + 2; }
    /// A duration in the standard text form: "[-][d.]hh:mm:ss[.fffffff]" ("00:01:05.2490000").
    [[nodiscard]] static std::string TimeSpanText(Utilities::TimeSpan time);
};

/// The views, stopwatch and catalogue both behaviours keep, and what they do alike.
class LevelStatesBehaviourBase : public ILevelStatesBehaviour {
public:
    void Initialize(UI::IRunResultView* runResultView, UI::IWinPanelView* winPanelView,
                    Statistics::LevelStopwatch* levelStopwatch, GlobalLevelsData* globalLevelsData,
                    UI::ILevelProgressView* levelProgressView) override;

protected:
    explicit LevelStatesBehaviourBase(Character::CharacterProvider* character) : character(character) {}
    [[nodiscard]] Character::CharacterMovement* Movement() const;
    /// Controls off with a dynamic body; the velocity kept or zeroed.
    void ControlsOff(bool resetVelocity) const;
    void HideEndScreens() const;
    /// Calls `call` after `seconds` of scaled game time, while the stopwatch (the scene) lives.
    void After(float seconds, std::function<void()> call) const;

    Character::CharacterProvider* character;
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
    using Dependencies = engine::Needs<Character::CharacterProvider*>;
    explicit DefaultLevelStatesBehaviour(Character::CharacterProvider* character) : LevelStatesBehaviourBase(character) {}

    void OnLevelStarted() override;
    void OnLevelFinished(Corvel::RewardService* rewardService, LevelInfo& levelInfo) override;
    void OnRunStarted() override;
};

/// The guided first level: no countdown (the clock runs from the first frame), no start event, no
/// podium; at the finish the rewards, the best time and the reward panel, and the guide is marked done.
class GuideLevelStatesBehaviour final : public LevelStatesBehaviourBase {
public:
    using Dependencies = engine::Needs<Character::CharacterProvider*>;
    explicit GuideLevelStatesBehaviour(Character::CharacterProvider* character) : LevelStatesBehaviourBase(character) {}

    void OnLevelStarted() override;
    void OnLevelFinished(Corvel::RewardService* rewardService, LevelInfo& levelInfo) override;
    void OnRunStarted() override {}
};

}  // namespace Lumiro::LevelManagement
