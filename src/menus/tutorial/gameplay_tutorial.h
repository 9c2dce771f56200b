#pragma once

#include <array>
#include <vector>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"

namespace Brindle {
class TextLabel;
}
namespace Lumiro {
class GuideRoomsTracker;
}
namespace Lumiro::Room {
class IPlayerRoomEvents;
class RoomInfo;
}  // namespace Lumiro::Room
namespace Lumiro::LevelManagement {
class LevelInfo;
class LevelStatesHandler;
}  // namespace Lumiro::LevelManagement

namespace Lumiro::Tutorial {

class TutorialManager;

/// The guided level's teaching: on-screen hints and pointer sequences driven by the rooms the player
/// enters, and a closing sequence at the end of the guided level ("OnFinishUI") and of the first
/// regular level ("OnFinishUIMatch"). Chooses its mode once, when created, from the tutorial flags:
/// first regular level finished: off (its object is deactivated); guided level not yet done: hints,
/// rooms and the closing sequence; otherwise only the closing sequence of the first race. The hints share
/// one place on the screen, so showing one hides any other that shows.
class GameplayTutorial final : public engine::Component, public engine::Injectable {
public:
    /// The nine hint labels; any may be missing.
    struct Hints {
        engine::Handle<Brindle::TextLabel> guideToMoveText, guideToJumpText, guideToPushText,
            guideToDangerObstacleText, guideToGraffitiText, guideContinueText, guideBrakingPlatformsText,
            guideFallingObstaclesText, guideExplosiveBoxText;

        /// Every label, in the order above.
        [[nodiscard]] std::array<const engine::Handle<Brindle::TextLabel>*, 9> All() const {
            return {&guideToMoveText,           &guideToJumpText,           &guideToPushText,
                    &guideToDangerObstacleText, &guideToGraffitiText,       &guideContinueText,
                    &guideBrakingPlatformsText, &guideFallingObstaclesText, &guideExplosiveBoxText};
        }
    };
    struct Links {
        Room::IPlayerRoomEvents* charactersRoomTracker = nullptr;
        TutorialManager* tutorialManager = nullptr;
        LevelManagement::LevelStatesHandler* levelStatesHandler = nullptr;
        GuideRoomsTracker* guideRoomsTracker = nullptr;
        Hints hints;
    };

    static constexpr float HintAppearTime = 0.4f;    ///< Seconds.
    static constexpr float HintHideTime = 0.3f;      ///< Seconds.
    static constexpr float ContinueHintTime = 2.5f;  ///< Seconds the continue hint stays.

    explicit GameplayTutorial(Links links);
    /// Fills the links that were not given from the scene's container.
    void Inject(engine::Resolver& resolver) override;

    void Initialize(LevelManagement::LevelInfo& levelInfo);
    engine::Task<> OnLevelFinishedAsync();
    engine::Task<> OnJumpEnableAsync();
    void OnPushBoxGuide();
    void OnDangerObstaclesGuide();
    engine::Task<> OnGraffitiEnableAsync();
    void OnBreakingPlatformGuide();
    void OnFallingObstacleGuide();
    void OnExplosiveBoxGuide();
    void OnCharacterChangeRoom(Room::RoomInfo* room);
    void DisablePushText();
    void HideAllTexts();

    [[nodiscard]] const Hints& GetHints() const { return links.hints; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// Puts a TrainBoxInPosition on the level's crate target, when the level has one.
    void WatchTrainingCrate();
    void Show(const engine::Handle<Brindle::TextLabel>& label);
    void Hide(const engine::Handle<Brindle::TextLabel>& label);
    [[nodiscard]] static bool IsShowing(const engine::Handle<Brindle::TextLabel>& label);

    Links links;
    engine::Handle<LevelManagement::LevelInfo> guideLevel;
    bool breakingPlatformTextActive = false;
    bool fallingObstacleTextActive = false;
    bool explosiveBoxTextActive = false;
    bool dangerObstacleTextActive = false;
    bool guideSubscribed = false;
    bool levelOver = false;  ///< The level has finished: no hint shows any more.
    engine::ScopedConnection finished, started;
    std::vector<engine::ScopedConnection> guideConnections;
};

}  // namespace Lumiro::Tutorial
