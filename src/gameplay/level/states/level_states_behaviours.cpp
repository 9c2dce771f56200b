/*
 * Carries out what happens at the start, at the run's start and at the finish of raced and guided
 * levels. Initialize must come first, because the other calls work on the pointers it stores and
 * skip what is null. A raced level goes from countdown to run to finish, while the guided one
 * starts its clock at once. Both finishes settle time, rewards, record and analytics immediately
 * and leave the end screen to a delayed call bound to the stopwatch.
 */
#include "gameplay/level/states/level_states_behaviours.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/physics/physics_types.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweener.h"
#include "foundation/template/flags/app_runtime_data.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "foundation/template/rewards/reward_service.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/character/movement/character_movement.h"
#include "gameplay/character/view/character_animation_controller.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/states/level_stopwatch.h"
#include "gameplay/level/ui/level_progress_view.h"
#include "gameplay/level/ui/run_result_view.h"
#include "gameplay/level/ui/win_panel_view.h"
#include "publisher/core/vantorel.h"

namespace Lumiro::LevelManagement {

namespace {

/// The rating prompt has been shown once on this installation (the publisher kit keeps the flag).
bool IsRatePopupShown() {
    // Without a preferences store the prompt counts as not shown, so no interstitial follows the
    // finish.
    engine::Preferences* preferences = Corvel::PlayerPrefsStorage::CurrentPreferences();
    return preferences && preferences->GetInt("RatePopupShown", 0) == 1;
}

}  // namespace

void LevelStatesBehaviourBase::Initialize(UI::IRunResultView* runResult, UI::IWinPanelView* winPanel,
                                          Statistics::LevelStopwatch* stopwatch, GlobalLevelsData* levelsData,
                                          UI::ILevelProgressView* levelProgress) {
    runResultView = runResult;
    winPanelView = winPanel;
    levelStopwatch = stopwatch;
    globalLevelsData = levelsData;
    levelProgressView = levelProgress;
}

Character::CharacterMovement* LevelStatesBehaviourBase::Movement() const {
    // The character is looked up on each call instead of being cached, and a gap anywhere in the
    // chain gives null, which callers take as nothing to control.
    Character::CharacterObject* object = character ? character->Character() : nullptr;
    return object ? object->GetCharacterMovement() : nullptr;
}

void LevelStatesBehaviourBase::ControlsOff(bool resetVelocity) const {
    if (auto* movement = Movement())
        movement->DeactivateCharacterMovementControl(true, engine::BodyType::Dynamic, resetVelocity);
}

void LevelStatesBehaviourBase::HideEndScreens() const {
    if (winPanelView) winPanelView->SetActive(false);
    if (runResultView) runResultView->SetActive(false);
    if (levelProgressView) levelProgressView->SetActive(false);
}

void LevelStatesBehaviourBase::After(float seconds, std::function<void()> call) const {
    // Without a stopwatch the call is dropped, not run at once: the podium, the reward panel and
    // the first-level flag all depend on it.
    if (!levelStopwatch) return;
    levelStopwatch->GetEngine().GetTweens().DelayedCall(seconds, std::move(call), *levelStopwatch);
}

void DefaultLevelStatesBehaviour::OnLevelStarted() {
    // A missing catalogue counts as index 0, which is reported as level 2.
    int index = globalLevelsData ? globalLevelsData->CurrentLevelIndex() : 0;
    analytics->LevelStart(LevelAnalytics::RegularLevelNumber(index), "");
    if (runResultView) runResultView->Initialize();
    // Controls go off before the countdown starts, so listeners to its signal find the character
    // already held. The velocity is kept here and zeroed at the finish.
    ControlsOff(false);
    if (levelStopwatch) levelStopwatch->StartCountDown();
    HideEndScreens();
}

// Reverses ControlsOff: the same call with false as its first argument and a kinematic body. It is
// reached through the handler's StartRun when the countdown ends.
void DefaultLevelStatesBehaviour::OnRunStarted() {
    if (auto* movement = Movement())
        movement->DeactivateCharacterMovementControl(false, engine::BodyType::Kinematic, false);
}

void DefaultLevelStatesBehaviour::OnLevelFinished(Corvel::RewardService* rewardService,
                                                  LevelInfo& levelInfo) {
    // The finish time is stored before anything else because the record update below reads it
    // back, and the clock itself keeps running.
    if (levelStopwatch) levelStopwatch->SetPlayerFinishTime(levelStopwatch->ElapsedTime());
    ControlsOff(true);
    if (globalLevelsData && levelStopwatch)
        globalLevelsData->UpdateLevelRecord(levelInfo, levelStopwatch->PlayerFinishTime());
    if (runResultView) runResultView->UpdateState();
    if (rewardService && globalLevelsData)
        rewardService->CalculateFinishRewards(levelInfo, *globalLevelsData);
    if (character && character->Character())
        if (auto* animation = character->Character()->CharacterCharacterAnimationController())
            animation->LevelFinished();
    int index = globalLevelsData ? globalLevelsData->CurrentLevelIndex() : 0;
    // Read after CalculateFinishRewards has run on the same service; 0 stands for no reward
    // service.
    int place = rewardService ? rewardService->PlayerFinishPlace : 0;
    auto elapsed = levelStopwatch ? levelStopwatch->ElapsedTime() : Utilities::TimeSpan::zero();
    // Index 3, place 1 and 65.249 seconds are sent as level 5 with "Player Finish Place: 1, Level
    // Completion Time: 00:01:05.2490000".
    analytics->LevelComplete(LevelAnalytics::RegularLevelNumber(index),
                             fmt::format("Player Finish Place: {}, Level Completion Time: {}", place,
                                         LevelAnalytics::TimeSpanText(elapsed)));
    // The finish counts from the next frame on (once everyone has heard of it), not from the podium: a
    // player who leaves before the podium opens must not be sent into a first race again.
    After(0.f, [] { Corvel::PlayerPrefsStorage::SetPlayerFinishedFirstLevel(); });
    // The view pointer is copied so that the delayed call does not capture this behaviour, whose
    // lifetime is not tied to the stopwatch by After.
    UI::IRunResultView* podium = runResultView;
    After(2.f, [podium] {
        if (podium) podium->Show();
        // Checked when the two seconds are over, not at the finish, and independently of whether
        // there is a podium to show.
        if (IsRatePopupShown() && Vantorel::InterstitialAvailable("int_finish_level"))
            Vantorel::ShowInterstitial("int_finish_level",
                                       [] { engine::Log::Info("INT_FINISH_LEVEL was shown"); });
    });
}

void GuideLevelStatesBehaviour::OnLevelStarted() {
    // The stopwatch is the way to the world that holds the runtime data, so without one the flag
    // stays as it was.
    if (levelStopwatch)
        Corvel::AppRuntimeData::Instance(levelStopwatch->GetWorld()).GameStartedFromGuideLevel = true;
    HideEndScreens();
    // The clock runs at once. As no countdown is started here, none ends in StartRun, and
    // OnRunStarted has nothing to do for this level.
    if (levelStopwatch) levelStopwatch->Restart();
}

void GuideLevelStatesBehaviour::OnLevelFinished(Corvel::RewardService* rewardService, LevelInfo& levelInfo) {
    // Stores the player's finish time before the rewards are calculated, as the raced level does.
    if (levelStopwatch) levelStopwatch->PlayerFinished();
    ControlsOff(true);
    if (rewardService && globalLevelsData)
        rewardService->CalculateFinishRewards(levelInfo, *globalLevelsData);
    auto elapsed = levelStopwatch ? levelStopwatch->ElapsedTime() : Utilities::TimeSpan::zero();
    if (globalLevelsData) globalLevelsData->UpdateLevelRecord(levelInfo, elapsed);
    analytics->LevelComplete(
        LevelAnalytics::GuideLevelNumber,
        fmt::format("Guide Level, Level Completion Time: {}", LevelAnalytics::TimeSpanText(elapsed)));
    // The panel is initialised after the rewards have been calculated, and shown two seconds
    // later.
    if (winPanelView) winPanelView->Initialize();
    UI::IWinPanelView* panel = winPanelView;
    After(2.f, [panel] {
        if (panel) panel->Show();
    });
    // Set immediately and not in the delayed call, so leaving before the panel opens still
    // completes the guide.
    Corvel::PlayerPrefsStorage::SetGuideLevelComplete();
}

}  // namespace Lumiro::LevelManagement
