/*
 * Fills in the level's fields of the state line and keeps the one figure that has to be gathered
 * over time, the deaths. ConnectLevelHooks creates a DeathCount, which hears of scene loads and
 * goes from the scene's character provider to the current character's death signal. The addState
 * hook shares that object and looks everything else up afresh in the active scene at each call.
 * Values travel as JSON text, made by Json and put into the field of that name by Set.
 */
#include "level_hooks.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/core/signal.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/inject/scene_context.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/character/fsm/death.h"
#include "gameplay/level/data/level_info.h"
#include "gameplay/level/finish/finish_zone.h"
#include "gameplay/level/states/level_states_handler.h"
#include "gameplay/level/states/level_stopwatch.h"
#include "gameplay/level/switching/level_switcher.h"
#include "gameplay/rivals/participant_id.h"
#include "gameplay/rivals/replay/bots_creator.h"
#include "menus/level_end/finisher_animation_controller.h"
#include "menus/level_end/run_result_view.h"

namespace playtest {
namespace {

using namespace Lumiro;

/// Counts the player's deaths in each level scene: the count starts at 0 when a level scene loads.
struct DeathCount {
    int deaths = 0;
    engine::ScopedConnection created;
    engine::ScopedConnection died;
    engine::ScopedConnection loaded;

    // The character may be there already or be created later, so both cases lead to Watch: the
    // signal covers later ones, the last line one that already exists. A scene without a provider
    // leaves the count at 0.
    void Follow(engine::Scene& scene) {
        deaths = 0;
        died.Disconnect();
        created.Disconnect();
        auto* characters = scene.FindFirst<Character::CharacterProvider>();
        if (!characters) return;
        created =
            characters->OnCharacterCreated.Connect([this](Character::CharacterObject& cat) { Watch(cat); });
        if (characters->Character()) Watch(*characters->Character());
    }
    // Lets go of the previous character first, so only the newest one is counted. The count itself
    // is kept: two deaths, a newly created character and one more death give 3.
    void Watch(Character::CharacterObject& cat) {
        died.Disconnect();
        if (auto* death = cat.GetDeath()) died = death->Died.Connect([this](engine::Object&) { ++deaths; });
    }
};

std::string Json(const auto& value) {
    return nlohmann::json(value).dump();
}

// Replaces the value of a field that is already listed and ignores an unknown key. The value is
// moved into the first match, so a key must be listed only once.
void Set(std::vector<std::pair<std::string, std::string>>& fields, std::string_view key, std::string value) {
    for (auto& [name, text] : fields)
        if (name == key) text = std::move(value);
}

/// The part skins ("Skins/Skins_Fox", "Hat/Cap", ...) a cat shows whole: every attachment of the part is
/// the one its skeleton's skin shows in that place, so a part covered by a later one does not count.
std::vector<std::string> WornParts(const engine::SkeletonAnimation& cat) {
    std::vector<std::string> worn;
    const engine::SkinRef& shown = cat.GetSkeleton().GetSkin();
    if (!shown) return worn;
    for (const engine::SkinRef& part : cat.GetSkeleton().Data().skins) {
        // An empty part has to be skipped here: with no entries to compare, it would pass as
        // whole. The shown skin would likewise match itself.
        if (!part || part->Empty() || part->Name() == "default" || part == shown) continue;
        bool whole = true;
        for (const engine::Skin::Entry& entry : part->Entries())
            if (shown->GetAttachment(entry.slot, entry.name) != entry.attachment) whole = false;
        if (whole) worn.push_back(part->Name());
    }
    return worn;
}

}  // namespace

void ConnectLevelHooks(app::Game& game, PlaytestHooks& hooks) {
    engine::World& world = game.GetEngine().GetWorld();
    // Held by both the scene signal and the hook. DeathCount connects lambdas that keep its
    // address, so the object must not move, and the heap gives it a fixed place.
    auto count = std::make_shared<DeathCount>();
    count->loaded = world.SceneLoaded.Connect([count](engine::Scene& scene) { count->Follow(scene); });

    hooks.addState = [&world, count](std::vector<std::pair<std::string, std::string>>& fields) {
        engine::Scene& scene = world.ActiveScene();
        auto* handler = scene.FindFirst<LevelManagement::LevelStatesHandler>();
        if (!handler) return;
        if (LevelManagement::LevelInfo* level = handler->CurrentLevel()) {
            Set(fields, "level", Json(level->LevelId()));
            for (FinishZone* zone : level->GetFinishZones()) {
                auto place = zone->Ranking().Entries();
                // Indexes start at 0 and places at 1, so the player found at index 2 is reported
                // as 3.
                for (size_t i = 0; i < place.size(); ++i)
                    if (place[i].participant == ParticipantId::Player()) Set(fields, "place", Json(i + 1));
            }
        }
        if (auto* characters = scene.FindFirst<Character::CharacterProvider>();
            characters && characters->Character()) {
            engine::Vec2 at = characters->Character()->GetObject().Position2();
            Set(fields, "x", Json(at.x));
            Set(fields, "y", Json(at.y));
            if (auto* skeleton =
                    characters->Character()->GetObject().GetInChildren<engine::SkeletonAnimation>())
                Set(fields, "worn", Json(WornParts(*skeleton)));
        }
        // The three podium places, first to third: what each cat there wears, or null while empty.
        if (auto* results = scene.FindFirst<UI::RunResultView>()) {
            nlohmann::json podium = nlohmann::json::array();
            for (size_t place = 0; place < 3; ++place) {
                FinisherAnimationController* controller = results->PlaceController(place);
                engine::SkeletonAnimation* skeleton = controller ? controller->Skeleton() : nullptr;
                // Null and an empty list mean different things: [["Hat/Cap"],[],null] is a cat
                // with a cap, a cat with no whole part and an empty place.
                podium.push_back(skeleton ? nlohmann::json(WornParts(*skeleton)) : nlohmann::json());
            }
            Set(fields, "podium", podium.dump());
        }
        Set(fields, "deaths", Json(count->deaths));
        Set(fields, "finished", Json(handler->IsLevelFinished()));
        if (auto* stopwatch = scene.FindFirst<Statistics::LevelStopwatch>();
            stopwatch && handler->IsLevelFinished())
            Set(fields, "time", Json(std::chrono::duration<double>(stopwatch->PlayerFinishTime()).count()));
        if (auto* rivals = scene.FindFirst<Bots::BotsCreator>())
            Set(fields, "rivals", Json(rivals->ActiveBots().size()));
    };
}

}  // namespace playtest
