#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "gameplay/rivals/profiles/bot_user_data.h"
#include "gameplay/rivals/race_events.h"

namespace engine {
class Object;
}
namespace Lumiro::Character {
class CharactersRoomTracker;
}

namespace Lumiro::Bots {

class BotInfo;
class BotPlaybackSpeedController;

/// Makes the level's rivals when the level starts: one for each shipped recording, as many as there
/// are rival profiles, at most five. Each wears a different profile (shuffled) and replays a
/// different recording (drawn). A recording that cannot be read costs that one rival, with the file
/// and the reason in the log. Rivals come only once the guided level has been finished.
class BotsCreator final : public engine::Component, public engine::Injectable {
public:
    struct Settings {
        bool enableBots = true;
        std::string rivalTemplate = "Rival";  ///< The template each rival is made from (a BotInfo root).
        int maxBots = 5;
    };
    /// Unset links are taken from the container at injection: RaceEvents (required), the room tracker
    /// (which then follows the rivals' rooms) and the speed control when bound. `botsParent` holds the rivals
    /// (none: roots of the scene).
    struct Links {
        RaceEvents* raceEvents = nullptr;
        Character::CharactersRoomTracker* tracking = nullptr;
        BotPlaybackSpeedController* playbackSpeedController = nullptr;
        engine::Object* botsParent = nullptr;
    };

    BotsCreator() : BotsCreator(Settings{}, Links{}) {}
    BotsCreator(Settings settings, Links links);

    Settings settings;

    /// The rivals in the race, in creation order (rivals that could not be placed are left out).
    [[nodiscard]] const std::vector<engine::Handle<BotInfo>>& ActiveBots() const { return activeBots; }
    /// Raised once the rivals stand at their starts.
    engine::Signal<const std::vector<engine::Handle<BotInfo>>&> OnBotsCreated;

    /// What LevelStarted does: makes and places the rivals for the level from `profiles`.
    void CreateAndPlace(const RaceLevel& level, std::span<const BotUserData> profiles);

    void Inject(engine::Resolver& resolver) override;

protected:
    void OnCreate() override;

private:
    void Create(std::span<const BotUserData> profiles, size_t recordingsCount);
    void Place();

    Links links;
    RaceLevel currentLevel;
    bool hasLevel = false;
    std::vector<engine::Handle<BotInfo>> activeBots;
    std::uint64_t nextIdentity = 1;
    engine::ScopedConnection levelStarted;
};

}  // namespace Lumiro::Bots
