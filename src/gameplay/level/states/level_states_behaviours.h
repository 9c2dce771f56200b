#pragma once

#include <string>
#include <string_view>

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

/// Where the level's progress events go: the publisher kit (VantorelLevelAnalytics) unless the scene's
/// container binds another (tests).
class ILevelAnalytics {
public:
    virtual ~ILevelAnalytics() = default;
    virtual void LevelStart(int level, std::string_view context) = 0;
    virtual void LevelComplete(int level, std::string_view context) = 0;
};

class VantorelLevelAnalytics final : public ILevelAnalytics {
public:
    void LevelStart(int level, std::string_view context) override;
    void LevelComplete(int level, std::string_view context) override;
};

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
