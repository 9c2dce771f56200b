/*
 * Builds the rivals for a level and places them on their recordings. OnCreate subscribes to
 * LevelStarted, whose handler calls CreateAndPlace: Create replaces the old rivals with new ones
 * made from the template, and Place gives each a recording, moves it to its start and announces
 * the result. Both steps share activeBots, which Place narrows to the rivals that could be placed.
 */
#include "gameplay/rivals/replay/bots_creator.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "foundation/template/flags/player_prefs_storage.h"
#include "gameplay/character/rooms/characters_room_tracker.h"
#include "gameplay/rivals/profiles/bots_user_data_manager.h"
#include "gameplay/rivals/replay/bot_controller.h"
#include "gameplay/rivals/replay/bot_info.h"
#include "gameplay/rivals/replay/bot_view.h"
#include "gameplay/rivals/speed/bot_playback_speed_controller.h"

namespace Lumiro::Bots {

BotsCreator::BotsCreator(Settings s, Links l) : settings(std::move(s)), links(l) {}

void BotsCreator::Inject(engine::Resolver& resolver) {
    // Links given to the constructor win; the container only fills the gaps.
    if (!links.raceEvents) links.raceEvents = resolver.TryGet<RaceEvents>();
    if (!links.tracking) links.tracking = resolver.TryGet<Character::CharactersRoomTracker>();
    if (!links.playbackSpeedController)
        links.playbackSpeedController = resolver.TryGet<BotPlaybackSpeedController>();
}

void BotsCreator::OnCreate() {
    // Returning before the subscription means this component makes no rivals on its own, though
    // CreateAndPlace can still be called directly.
    if (!settings.enableBots || !Corvel::PlayerPrefsStorage::IsGuideLevelComplete()) return;
    if (!links.raceEvents) {
        engine::Log::Error("{} has no race events to follow, so the level has no rivals", DebugName());
        return;
    }
    levelStarted = links.raceEvents->LevelStarted.Connect(*this, [this](const RaceLevel& level) {
        auto* manager = BotsUserDataManager::TryGetInstance(GetWorld());
        std::vector<BotUserData> none;
        // Without a manager the profile list is empty, and Create then makes no rivals.
        CreateAndPlace(level, manager ? std::span<const BotUserData>(manager->Bots)
                                      : std::span<const BotUserData>(none));
    });
}

void BotsCreator::CreateAndPlace(const RaceLevel& level, std::span<const BotUserData> profiles) {
    if (level.botGhostsPatterns.empty()) return;
    // A copy is kept because Place takes the recording paths from currentLevel and not from an
    // argument.
    currentLevel = level;
    hasLevel = true;
    Create(profiles, level.botGhostsPatterns.size());
    Place();
}

void BotsCreator::Create(std::span<const BotUserData> profiles, size_t recordingsCount) {
    if (profiles.empty()) return;
    for (auto& bot : activeBots)
        if (BotInfo* b = bot.Get()) b->GetObject().Destroy();
    activeBots.clear();

    // The smallest limit wins: 7 recordings, 4 profiles and a maximum of 5 give 4 rivals. A
    // negative maxBots is raised to 0 before the cast, as it would otherwise wrap to a huge
    // size_t.
    const size_t count =
        std::min({recordingsCount, profiles.size(), static_cast<size_t>(std::max(settings.maxBots, 0))});
    std::vector<BotUserData> shuffled(profiles.begin(), profiles.end());
    engine::Random& random = GetEngine().GetRandom();
    const int n = static_cast<int>(shuffled.size());
    // Shuffles a copy by swapping each place with a random one at or after it, so no profile is
    // used twice. The index stays in bounds because Range must exclude its upper end, n.
    for (int i = 0; i < n; ++i)
        std::swap(shuffled[static_cast<size_t>(i)], shuffled[static_cast<size_t>(random.Range(i, n))]);

    engine::World& world = GetWorld();
    for (size_t i = 0; i < count; ++i) {
        engine::Placement placement;
        placement.parent = links.botsParent;
        engine::Object& root = world.Instantiate(settings.rivalTemplate, placement);
        BotInfo* info = root.GetInChildren<BotInfo>(true);
        if (!info || !info->Controller() || !info->View()) {
            engine::Log::Error("The rival template \"{}\" lacks a BotInfo with a BotController and a BotView",
                               settings.rivalTemplate);
            root.Destroy();
            // Stops the whole loop, since further copies would come from the same template. Rivals
            // finished before this one are kept.
            return;
        }
        // The counter is not reset between levels, so a new rival does not reuse the identity of
        // an earlier one from this creator.
        info->SetIdentity(ParticipantId{nextIdentity++});
        // The profile must be set before InitializeView, which shows the skin stored by SetInfo.
        info->SetInfo(shuffled[i]);
        info->View()->InitializeView();
        info->Controller()->Initialize(*links.raceEvents, links.playbackSpeedController);
        activeBots.emplace_back(info);
    }
}

void BotsCreator::Place() {
    if (!hasLevel) return;
    // Works on a copy, because each drawn path is removed so that two rivals do not get the same
    // recording; the level's own list stays whole.
    std::vector<std::filesystem::path> recordings = currentLevel.botGhostsPatterns;
    engine::Random& random = GetEngine().GetRandom();
    std::vector<engine::Handle<BotInfo>> placed;
    for (auto& bot : activeBots) {
        BotInfo* info = bot.Get();
        if (!info) continue;
        if (recordings.empty()) {
            engine::Log::Warning("Records less than the number of bots");
        } else {
            const auto at = static_cast<size_t>(random.Range(0, static_cast<int>(recordings.size())));
            std::filesystem::path file = recordings[at];
            recordings.erase(recordings.begin() + static_cast<std::ptrdiff_t>(at));
            if (auto error = info->Controller()->LoadRecording(file)) {
                // One bad file costs one rival; the race goes on with the others.
                engine::Log::Error("Rival {} sits this race out: its recording {}", info->Nickname(),
                                   error->Describe());
                info->GetObject().Destroy();
                // Skipping the push below keeps the destroyed rival out of activeBots, the tracker
                // and the signal. Its recording is already used up and is not tried again.
                continue;
            }
        }
        info->Controller()->MoveToStartPosition();
        placed.push_back(bot);
    }
    activeBots = std::move(placed);
    if (links.tracking) {
        std::vector<Character::CharactersRoomTracker::TrackedBot> tracked;
        for (auto& bot : activeBots) {
            BotInfo* info = bot.Get();
            if (!info) continue;
            // The area is passed as a function so that it can be worked out from the rival's
            // position at the time of the call.
            tracked.push_back({info, info->Watch(), [info] { return info->QuadrangleArea(); }});
        }
        links.tracking->InitializeBotsTracking(std::move(tracked));
    }
    // Raised last, so listeners find activeBots final and tracking already set up. It is raised
    // even when no rival could be placed.
    OnBotsCreated.Raise(activeBots);
}

}  // namespace Lumiro::Bots
