/*
 * Runs a one-time offer to join a community server, from reading its remote record to crediting
 * the reward. DiscordManager decides when to show the window and raises DiscordEvents; the join
 * click comes back through the same events, opens the link and is saved. The reward follows when
 * the app resumes, or at the next start if that did not happen. Two saved flags, clicked and
 * rewardReceived, carry this progress between runs. The events object must exist before the
 * manager's OnStart and before the reward handler is created, because both subscribe only then.
 */
#include "publisher/discord/discord_manager.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "device/platform.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/file_io.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/waits.h"
#include "publisher/core/vantorel.h"
#include "publisher/core/window_schedule.h"

namespace Korrin::VantorelExternals::Discord {
namespace {

// One list for each type T, created on first use and filled in order of construction. The last
// entry is thus the newest live object, which is what Current() and instance() return.
template <class T>
std::vector<T*>& Live() {
    static std::vector<T*> live;
    return live;
}

}  // namespace

// There are two kinds of empty result: blank text leaves `error` untouched, while malformed text
// or a member of the wrong type fills it. StartUp relies on this to stay quiet about an absent
// record and warn about a broken one.
std::optional<DiscordData> DiscordData::FromJson(std::string_view text, std::string* error) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    auto document = engine::ParseJson(text);
    std::string why = "expected a JSON object";
    DiscordData d;
    bool ok = document && document->is_object();
    if (ok) {
        // Cleared so that the default message does not survive once the document is known to be an
        // object; from here the member readers supply the reason.
        why.clear();
        const engine::Json& o = *document;
        ok = VantorelSpace::ReadWindowSchedule(o, d, why) &&
             engine::ReadMember(o, "discordUrl", d.discordUrl, why) &&
             engine::ReadMember(o, "reward", d.reward, why);
    }
    if (!ok) {
        if (error) *error = why;
        return std::nullopt;
    }
    return d;
}

std::string DiscordSaveData::ToJson() const {
    return std::string("{\"clicked\":") + (clicked ? "true" : "false") +
           ",\"rewardReceived\":" + (rewardReceived ? "true" : "false") + "}";
}

DiscrodSaveLoadSystem::DiscrodSaveLoadSystem(const std::filesystem::path& dataFolder)
    : path(dataFolder / "DiscordSaveData.json") {}

std::optional<DiscordSaveData> DiscrodSaveLoadSystem::LoadData() const {
    std::error_code error;
    // This overload returns false on an error too, so a path that cannot be queried also counts as
    // a new record.
    if (!std::filesystem::exists(path, error)) return DiscordSaveData{};
    auto text = engine::ReadFile(path);
    // A failed read leaves `text` empty, skips this line and reaches the logged error below; only
    // a file that was read and holds nothing but whitespace returns silently here.
    if (text && text->find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    std::optional<engine::Json> document;
    if (text) document = engine::ParseJson(*text);
    DiscordSaveData data;
    std::string why;
    if (!document || !document->is_object() || !engine::ReadMember(*document, "clicked", data.clicked, why) ||
        !engine::ReadMember(*document, "rewardReceived", data.rewardReceived, why)) {
        engine::Log::Error("Discord save file was invalid!");
        return std::nullopt;
    }
    return data;
}

void DiscrodSaveLoadSystem::SaveData(const DiscordSaveData& data) const {
    // A failed write is only logged. The flags in memory stay as set, so the current run carries
    // on with them.
    if (auto written = engine::WriteFileAtomically(path, data.ToJson()); !written)
        engine::Log::Error("Setting save exception: {}", written.Error());
}

// --- events
// ---------------------------------------------------------------------------------------------------

DiscordEvents::DiscordEvents() {
    Live<DiscordEvents>().push_back(this);
}
DiscordEvents::~DiscordEvents() {
    std::erase(Live<DiscordEvents>(), this);
}
DiscordEvents* DiscordEvents::Current() {
    auto& live = Live<DiscordEvents>();
    return live.empty() ? nullptr : live.back();
}
void DiscordEvents::ShowindowWithDelay() {
    if (auto* e = Current()) e->OnShowWindowWithDelay.Raise();
}
void DiscordEvents::ShowWindowImmediately() {
    if (auto* e = Current()) e->OnShowWindowImmediately.Raise();
}
void DiscordEvents::HideDiscordWindow() {
    if (auto* e = Current()) e->OnHideWindow.Raise();
}
void DiscordEvents::JoinButtonClicked() {
    if (auto* e = Current()) e->OnJoinButtonClicked.Raise();
}
void DiscordEvents::ReceiveReward(int reward) {
    if (auto* e = Current()) e->OnReceiveReward.Raise(reward);
}

// --- the offer
// ---------------------------------------------------------------------------------------------------

DiscordManager::DiscordManager(Settings s, device::Platform& p)
    : settings(std::move(s)), platform(p), saves(settings.dataFolder) {
    Live<DiscordManager>().push_back(this);
}

DiscordManager& DiscordManager::Init(engine::World& world, Settings settings, device::Platform& platform) {
    engine::Object& o = world.PersistentScene().CreateObject(ObjectName);
    return o.Add<DiscordManager>(std::move(settings), platform);
}

DiscordManager* DiscordManager::instance() {
    auto& live = Live<DiscordManager>();
    return live.empty() ? nullptr : live.back();
}

const DiscordData* DiscordManager::DiscordDataInForce() {
    auto* m = instance();
    // The pointer leads into the manager's own optional, so it must not be kept beyond the
    // manager's life.
    return m && m->discordData ? &*m->discordData : nullptr;
}

void DiscordManager::OnDestroy() {
    std::erase(Live<DiscordManager>(), this);
}

int DiscordManager::VantorelLevel() const {
    return GetEngine().GetPreferences().GetInt("vantorel_level", 0);
}

void DiscordManager::OnStart() {
    if (DiscordEvents* events = DiscordEvents::Current())
        events->OnJoinButtonClicked.Connect(*this, [this] { OnJoin(); });
    GetEngine().Paused.Connect(*this, [this](bool paused) {
        if (!paused) OnResumed();
    });
    StartRoutine(StartUp(), "community offer start-up");
}

// Each early return leaves Initialized false, which makes TryShowDiscord refuse for the rest of
// the run. That covers a missing or disabled record, an unusable save file and an invitation
// already followed. In the last case a reward still pending is credited before returning.
engine::Task<> DiscordManager::StartUp() {
    auto kit = engine::WaitUntil([] { return Vantorel::initialized(); });
    co_await kit;
    // A pending reward is credited into the player's data only once that data has loaded.
    auto data = engine::WaitUntil([this] { return settings.playerDataReady(); });
    co_await data;
    const std::optional<std::string> text = Vantorel::remoteConfig().DiscordData;
    std::string error;
    discordData = DiscordData::FromJson(text.value_or(""), &error);
    if (!discordData) {
        if (!error.empty()) engine::Log::Warning("[Discord] the remote record cannot be read ({})", error);
        co_return;
    }
    isEnabled = discordData->enabled;
    if (!isEnabled) co_return;
    std::optional<DiscordSaveData> loaded = saves.LoadData();
    if (!loaded) co_return;
    discordSaveData = *loaded;
    if (discordSaveData.clicked) {
        if (!discordSaveData.rewardReceived) ReceiveReward();
        co_return;
    }
    Initialized = true;
    // Started before the delay below, so level rises during that delay are noticed. The watch
    // reads discordData without a check, which holds because the record was set above.
    StartRoutine(UpdateRoutine(), "community offer level watch");
    if (VantorelLevel() >= discordData->showAfterLevel && discordData->showAfterGameStart) {
        auto delay = engine::Seconds(discordData->delayAfterStart);
        co_await delay;
        TryShowDiscord(true);
    }
}

// Polls once a second and reacts only to a new highest level. A jump from 4 to 7 within one second
// counts as one rise; falling back to 3 and returning to 7 counts as none. A rise that
// TryShowDiscord turns down is not tried again, so the next chance is the next rise.
engine::Task<> DiscordManager::UpdateRoutine() {
    int remembered = VantorelLevel();
    while (true) {
        auto tick = engine::Seconds(1.f);
        co_await tick;
        const int level = VantorelLevel();
        if (level <= remembered) continue;
        remembered = level;
        if (level >= discordData->showAfterLevel) TryShowDiscord(false);
    }
}

void DiscordManager::OnUpdate() {
    // The shortcut calls Show directly, bypassing the level, spacing and clicked checks, and
    // leaves nextShowTime alone.
    if (settings.developer && discordData && GetEngine().GetInput().GetKeyDown("D")) Show(true);
}

void DiscordManager::Show(bool showImmediately) {
    if (!discordData) return;
    Vantorel::SendEvent("discord_shown", "");
    // true delays here: the cross-promotion window's flag of the same name maps the other way.
    if (showImmediately)
        DiscordEvents::ShowindowWithDelay();
    else
        DiscordEvents::ShowWindowImmediately();
}

void DiscordManager::TryShowDiscord(bool showImmediately) {
    if (!Initialized || !isEnabled || discordSaveData.clicked) return;
    if (VantorelLevel() < discordData->showAfterLevel) {
        engine::Log::Info("VantorelDiscord: Discord offer is not ready (level).");
        return;
    }
    // With delayBetweenShows at 60, a show at time 100 sets nextShowTime to 160: a try at 130 is
    // refused, one at 160 passes. The initial 0 lets the first try through.
    const double now = GetTime().time;
    if (now < nextShowTime) {
        engine::Log::Info("VantorelDiscord: Discord offer is not ready (time).");
        return;
    }
    nextShowTime = now + discordData->delayBetweenShows;
    Show(showImmediately);
}

void DiscordManager::OnJoin() {
    if (!discordData) return;
    Vantorel::SendEvent("discord_join", "");
    platform.OpenUrl(discordData->discordUrl);
    // Saved at the click, while rewardReceived is still false. If the app ends before the player
    // returns, the next StartUp finds this pair of flags and pays the reward.
    discordSaveData.clicked = true;
    saves.SaveData(discordSaveData);
    canBeClosed = true;
}

void DiscordManager::OnResumed() {
    // Resuming matters only after a join. The flag is consumed at once, so later pauses and
    // resumes do nothing until another join sets it.
    if (!canBeClosed) return;
    canBeClosed = false;
    if (Initialized && isEnabled && discordSaveData.clicked && !discordSaveData.rewardReceived)
        ReceiveReward();
    // Whatever the offer's state, the window that waited for the return closes.
    DiscordEvents::HideDiscordWindow();
}

void DiscordManager::ReceiveReward() {
    DiscordEvents* events = DiscordEvents::Current();
    // Raising a signal nobody listens to would mark the reward as paid with no one credited, hence
    // the check for an empty signal as well as for missing events.
    if (!events || events->OnReceiveReward.Empty()) {
        // Marked received only once credited: without a handler it waits for a later run.
        engine::Log::Warning("[Discord] no reward handler; the reward stays pending");
        return;
    }
    Vantorel::SendEvent("discord_reward", "");
    DiscordEvents::ReceiveReward(discordData ? discordData->reward : 0);
    discordSaveData.rewardReceived = true;
    saves.SaveData(discordSaveData);
    engine::Log::Info("Receiving reward for join : {}", discordData ? discordData->reward : 0);
}

// Turns the reward event into a call of the supplied function. Its connection also makes
// OnReceiveReward non-empty, which ReceiveReward requires before it marks the reward as paid.
void DiscordRewardHandler::OnCreate() {
    if (DiscordEvents* events = DiscordEvents::Current())
        events->OnReceiveReward.Connect(*this, [this](int gems) {
            if (credit) credit(gems);
        });
}

}  // namespace Korrin::VantorelExternals::Discord
