#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"
#include "gameplay/rivals/profiles/bot_user_data.h"

namespace engine {
class CanvasGroup;
class Label;
class Object;
class RectTransform;
}  // namespace engine
namespace Corvel::Repository {
class UserRepository;
}

namespace Lumiro {

class SearchPlayerCard;

/// A closed range of seconds.
struct FloatRange {
    float min = 0.f;
    float max = 0.f;
};

/// The short make-believe search for opponents before a race: the player's card appears, then the
/// rivals made for the race join one by one at random intervals while "Waiting for players" and a
/// counter run; when all are in, the title spins away, "Players found" pops in and OnSearchFinished
/// is raised once, 1.4 s after the last card.
///
/// One search at a time: Initialize starts a fresh one and drops every timer of the one before; Hide
/// cancels it (no further join, no finish) and resets the screen.
class PlayersSearchView final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        /// Seconds between two joins: drawn from [min, max + 1].
        FloatRange botsConnectionInterval{0.f, 0.f};
        int maxPlayerJoinOrder = 3;       ///< Highest join order at which the player's card may appear.
        int topRowCount = 3;              ///< Cards in the top row; the rest go to the bottom row.
        float firstJoinDelay = 0.5f;      ///< Seconds from Initialize to the player's card.
        float showSlideDistance = 600.f;  ///< Canvas units the rows and title slide in from.
    };
    struct Parts {
        engine::Label* titleText = nullptr;
        engine::Label* titleCounter = nullptr;
        engine::RectTransform* searchTitleGroup = nullptr;
        engine::RectTransform* titleSearchComplete = nullptr;
        engine::RectTransform* topPlayersGroup = nullptr;
        engine::RectTransform* bottomPlayersGroup = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;  ///< Optional.
        /// Builds one card under the row given (the card template).
        std::function<SearchPlayerCard&(engine::Object& row)> buildCard;
    };
    static constexpr const char* WaitingText = "Waiting for players";

    PlayersSearchView() = default;
    explicit PlayersSearchView(Settings settings) : settings(settings) {}

    void SetParts(Parts parts);
    void Inject(engine::Resolver& resolver) override;
    void SetUserRepository(Corvel::Repository::UserRepository* repository) { userRepository = repository; }

    /// Starts a fresh search for `botsCount` rivals from `bots` (at least that many, in join order).
    void Initialize(const std::vector<BotUserData>& bots, int botsCount);
    /// Animated entrance of the screen.
    void Show();
    /// Cancels the search and hides the screen, reset.
    void Hide();

    [[nodiscard]] int TotalPlayersExpected() const { return totalBotsToSpawn + 1; }
    [[nodiscard]] int SpawnedPlayersCount() const { return spawnedPlayersCount; }
    [[nodiscard]] bool SearchFinished() const { return searchFinished; }
    [[nodiscard]] bool SearchCancelled() const { return searchCancelled; }
    /// A search was started and has neither finished nor been cancelled.
    [[nodiscard]] bool IsSearching() const { return started && !searchFinished && !searchCancelled; }

    engine::Signal<> OnSearchFinished;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void After(float seconds, std::function<void()> call);
    void DropTimers();
    void StopAnimations();
    void SpawnNextBot();
    void SpawnCard(bool player);
    void UpdateWaitingMessage();
    void AnimateWaitingDots(int dots);
    void FinishSearch();
    void ResetState();
    void DestroyCards();

    Settings settings;
    Parts parts;
    Corvel::Repository::UserRepository* userRepository = nullptr;
    std::vector<BotUserData> bots;
    int totalBotsToSpawn = 5;
    int currentBotIndex = 0;
    int spawnedPlayersCount = 0;
    bool searchFinished = false;
    bool searchCancelled = false;
    bool started = false;
    bool homeRecorded = false;
    engine::Vec2 origSearchTitlePos{0.f}, origTopPlayersPos{0.f}, origBottomPlayersPos{0.f};
    std::vector<engine::Tween> timers;
    std::vector<engine::Tween> animations;
    engine::ScopedConnection bannerShown;
};

}  // namespace Lumiro
