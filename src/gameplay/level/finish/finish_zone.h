#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "foundation/utilities/text_format_utilities.h"
#include "gameplay/level/finish/finish_ranking.h"

namespace Corvel {
class RewardService;
namespace Repository {
class UserRepository;
}
}  // namespace Corvel

namespace Lumiro {
namespace Bots {
class BotInfo;
}
namespace Statistics {
class LevelStopwatch;
}
namespace Character {
class CharacterObject;
}
}  // namespace Lumiro

/// The finish line of a level, on a trigger. It ranks everyone by order of arrival with the
/// stopwatch's time: the player's arrival writes the player's place into the run's tally, plays the
/// finish and ends the level (IsLevelFinished); every arrival is announced (ParticipantFinished). A
/// dead player is ignored until alive again; each participant, told apart by identity and not by
/// name, is entered once per level: all finish zones of a level share one ranking, so a second zone
/// neither ranks nor ends anything again.
class FinishZone final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        std::string sound;  ///< Finish clip; empty for none.
        /// World templates of the finish effects, spawned at the zone on the player's arrival.
        std::vector<std::string> finishEffects;
    };

    FinishZone() = default;
    explicit FinishZone(Settings settings) : settings(std::move(settings)) {}

    void Inject(engine::Resolver& resolver) override;
    void Construct(Lumiro::Statistics::LevelStopwatch* stopwatch, Corvel::RewardService* rewards,
                   Corvel::Repository::UserRepository* users);
    /// Shares a level's ranking (the level does this for all its zones); otherwise the zone has its own.
    void ShareRanking(std::shared_ptr<Lumiro::FinishRanking> ranking) {
        finishedParticipants = std::move(ranking);
    }

    /// The player crossed (ignored while dead or once entered). The display name is the profile's.
    void EnterPlayer(Lumiro::Character::CharacterObject* player);
    /// A rival crossed (ignored once entered).
    void EnterRival(const Lumiro::Bots::BotInfo& rival);
    /// The rivals of this race. They move by their position alone, with no body the physics could
    /// report, so the zone looks at them itself each frame and enters every one whose body area
    /// reaches its trigger.
    void WatchRivals(std::vector<engine::Handle<Lumiro::Bots::BotInfo>> rivals) {
        watchedRivals = std::move(rivals);
    }

    [[nodiscard]] const Lumiro::FinishRanking& Ranking() const { return *finishedParticipants; }

    void OnTriggerEnter(engine::Collider& other) override;

    /// The player has finished.
    engine::Signal<> IsLevelFinished;
    /// (display name, finish time, the participant's object (the cat or the rival) or null, is the player).
    engine::Signal<const std::string&, Lumiro::Utilities::TimeSpan, engine::Object*, bool>
        ParticipantFinished;

protected:
    void OnLateUpdate() override;

private:
    [[nodiscard]] Lumiro::Utilities::TimeSpan Now() const;
    void PlayFinishEffects();
    void PlayFinishSound();

    Settings settings;
    Lumiro::Statistics::LevelStopwatch* stopwatch = nullptr;
    Corvel::RewardService* rewardService = nullptr;
    Corvel::Repository::UserRepository* userRepository = nullptr;
    std::shared_ptr<Lumiro::FinishRanking> finishedParticipants = std::make_shared<Lumiro::FinishRanking>();
    std::vector<engine::Handle<Lumiro::Bots::BotInfo>> watchedRivals;
};
