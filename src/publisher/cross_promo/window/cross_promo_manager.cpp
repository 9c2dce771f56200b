/*
 * Runs the cross-promotion cycle: load the records, pick an app, wait for its creatives, show the
 * window, follow the click and pay for the install. StartUp does the loading and then hands over
 * to LevelWatch, which tries a show as the level rises. An app leaves the rotation once it has an
 * attribution, so the saved attributions decide what GetNextCrossPromo picks. The flags
 * isRequested, isReadyToShow and canBeClosed carry the state between routines and event handlers,
 * and initialized stays false until every start-up step before the level watch has succeeded.
 */
#include "publisher/cross_promo/window/cross_promo_manager.h"

#include <cmath>
#include <cstdlib>

#include "device/platform.h"
#include "device/video.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/waits.h"
#include "publisher/core/vantorel.h"
#include "publisher/cross_promo/ads/cross_promo_ads_extensions.h"
#include "publisher/cross_promo/window/cross_promo_events.h"

namespace Korrin::VantorelExternals::CrossPromo {
namespace {

std::vector<CrossPromoManager*>& Live() {
    static std::vector<CrossPromoManager*> live;
    return live;
}

}  // namespace

// `saves` reads the member `settings`, since `s` has been moved from by then. This needs
// `settings` to stay declared before `saves` in the class, as members are initialised in
// declaration order.
CrossPromoManager::CrossPromoManager(Settings s, device::Packages& p, device::Platform& pl)
    : settings(std::move(s)), packages(p), platform(pl), saves(settings.dataFolder) {
    Live().push_back(this);
}

CrossPromoManager& CrossPromoManager::Init(engine::World& world, Settings settings,
                                           device::Packages& packages, device::Platform& platform) {
    engine::Object& o = world.PersistentScene().CreateObject(ObjectName);
    return o.Add<CrossPromoManager>(std::move(settings), packages, platform);
}

CrossPromoManager* CrossPromoManager::instance() {
    return Live().empty() ? nullptr : Live().back();
}
// The pointer leads into the manager's own record, so callers should fetch it again rather than
// keep it beyond the manager's life.
const CrossPromoData* CrossPromoManager::CrossPromoDataInForce() {
    auto* m = instance();
    return m && m->crossPromoData ? &*m->crossPromoData : nullptr;
}
const CrossPromoItem* CrossPromoManager::CurrentCrossPromoItem() {
    auto* m = instance();
    return m ? m->currentItem : nullptr;
}
bool CrossPromoManager::Initialized() {
    auto* m = instance();
    return m && m->initialized;
}

// The signals are connected before StartUp begins, so a ready signal raised during the first
// request is not missed.
void CrossPromoManager::OnStart() {
    CrossPromoEvents* events = CrossPromoEvents::Current();
    if (events) {
        events->OnDownloadButtonClicked.Connect(*this, [this] { OnDownloadButtonClicked(); });
        events->OnReadyToShow.Connect(*this, [this] {
            isReadyToShow = true;
            isRequested = false;
        });
    }
    GetEngine().Paused.Connect(*this, [this](bool paused) {
        if (!paused) OnApplicationResumed();
    });
    StartRoutine(StartUp(), "cross-promotion start-up");
}

void CrossPromoManager::OnDestroy() {
    std::erase(Live(), this);
}

int CrossPromoManager::VantorelLevel() const {
    return GetEngine().GetPreferences().GetInt("vantorel_level", 0);
}

// Each early co_return leaves `initialized` false, and with it TryShowCrossPromo refuses. The
// exits after `initialized` is set differ: the level watch has already been started by then.
engine::Task<> CrossPromoManager::StartUp() {
    auto kit = engine::WaitUntil([] { return Vantorel::initialized(); });
    co_await kit;
    // A reward credited before the player's save has loaded would be overwritten by it.
    auto data = engine::WaitUntil([this] { return settings.playerDataReady(); });
    co_await data;
    const std::optional<std::string> text = Vantorel::remoteConfig().CrossPromoData;
    std::string error;
    // An absent record becomes blank text and ends the start-up quietly; text that is present but
    // broken leaves a reason, which is logged.
    crossPromoData = CrossPromoData::FromJson(text.value_or(""), &error);
    if (!crossPromoData) {
        if (!error.empty()) engine::Log::Warning("[CrossPromo] the remote record cannot be read ({})", error);
        co_return;
    }
    isEnabled = crossPromoData->enabled;
    if (!isEnabled) co_return;
    std::optional<CrossPromoSaveData> loaded = saves.LoadData();
    // Stopping here keeps an unreadable save file as it is, since going on with an empty record
    // would overwrite it at the next save.
    if (!loaded) co_return;
    crossPromoSaveData = std::move(*loaded);
    if (settings.crossPromoDatabase.items.empty()) co_return;
    for (CrossPromoItem& item : settings.crossPromoDatabase.items)
        item.PromotedUrl = ConstructPromotedUrl(item);
    // This has to come before the first pick: it gives apps that are already installed an
    // attribution, which takes them out of the rotation, and pays rewards left pending by an
    // earlier run.
    CheckInstalledApps();
    initialized = true;
    StartRoutine(LevelWatch(), "cross-promotion level watch");
    const int level = VantorelLevel();
    // Returns only when the level is below both thresholds. With thresholds 10 and 5, level 6 goes
    // on and requests the creatives, although TryShowCrossPromo still refuses until 10.
    if (level < crossPromoData->showAfterLevel && level < crossPromoData->showWindowedAfterLevel) co_return;
    GetNextCrossPromo();
    // `isEnabled` is tested again because the pick above clears it when no app is left.
    if (!crossPromoData->showAfterGameStart || !isEnabled) co_return;
    auto ready = engine::WaitUntil([this] { return isReadyToShow; });
    co_await ready;
    auto delay = engine::Seconds(crossPromoData->delayAfterStart);
    co_await delay;
    TryShowCrossPromo(true);
}

// Polls the level once a second and acts on a rise above `previous`. A fall does not lower
// `previous`: after 12 and a drop to 3, nothing happens until 13.
engine::Task<> CrossPromoManager::LevelWatch() {
    int previous = VantorelLevel();
    while (true) {
        auto tick = engine::Seconds(1.f);
        co_await tick;
        const int level = VantorelLevel();
        if (level <= previous) continue;
        if (!isReadyToShow) {
            // Asks for the creatives one level early so that they can be ready in time: with a
            // threshold of 10 the request goes out at 9. `isRequested` prevents a second request
            // while one is pending.
            const bool near = level >= crossPromoData->showAfterLevel - 1 ||
                              level >= crossPromoData->showWindowedAfterLevel - 1;
            if (near && !isRequested) GetNextCrossPromo();
            if (level >= crossPromoData->showAfterLevel) {
                auto ready = engine::WaitUntil([this] { return isReadyToShow; });
                co_await ready;
            }
        }
        // `level` was read before the wait, so a level gained while waiting still counts as a rise
        // at the next tick.
        previous = level;
        TryShowCrossPromo(false);
    }
}

void CrossPromoManager::OnUpdate() {
    // Calls Show directly, past the level, time and readiness tests; a current item is all it
    // needs.
    if (settings.developer && GetEngine().GetInput().GetKeyDown("S")) Show(true);
}

void CrossPromoManager::Show(bool showImmediately) {
    const CrossPromoItem* item = CurrentCrossPromoItem();
    if (!item) return;
    Vantorel::SendEvent("crosspromo_shown", item->packageName);
    if (showImmediately)
        CrossPromoEvents::ShowWindowImmediately();
    else
        CrossPromoEvents::ShowWindowWithDelay();
}

// The pacing rules are tested in turn and the first that fails ends the attempt. The next show
// time moves only after all have passed, so a refused attempt does not use up the interval.
void CrossPromoManager::TryShowCrossPromo(bool showImmediately) {
    if (!initialized || !isEnabled || !crossPromoData) return;
    const CrossPromoData& d = *crossPromoData;
    const int level = VantorelLevel();
    if (level < d.showAfterLevel) {
        engine::Log::Info("Crosspromo is not ready (below minimum level).");
        return;
    }
    const double now = GetTime().time;
    // With showAfterLevel 5 and a step of 3 the window may show at 5, 8 and 11, while level 6
    // leaves a remainder of 1 and is refused. In this mode the time since the last show is not
    // looked at.
    if (d.controlByLevel) {
        // A step of 0 would divide by nothing: it counts as 1, every level.
        const int step = d.showLevelStep == 0 ? 1 : std::abs(d.showLevelStep);
        if ((level - d.showAfterLevel) % step != 0) {
            engine::Log::Info("Crosspromo is not ready (level step).");
            return;
        }
    } else if (now < nextShowTime) {
        engine::Log::Info("Crosspromo is not ready (time).");
        return;
    }
    if (!isReadyToShow) {
        engine::Log::Info("Crosspromo is not ready (video).");
        return;
    }
    // A show at 100 seconds with a delay of 60 blocks time-paced shows until 160.
    nextShowTime = now + d.delayBetweenShows;
    Show(showImmediately);
}

// The database order is the priority. An attribution with either flag state excludes its app, so a
// clicked but not installed app is not picked again. The result points into the database vector,
// which must not be resized while an item is current.
const CrossPromoItem* CrossPromoManager::GetFirstAvailableCrossPromo() const {
    for (const CrossPromoItem& item : settings.crossPromoDatabase.items) {
        bool taken = false;
        for (const auto& a : crossPromoSaveData.attributions)
            taken = taken || a.packageName == item.packageName;
        if (!taken) return &item;
    }
    return nullptr;
}

void CrossPromoManager::GetNextCrossPromo() {
    if (const CrossPromoItem* item = GetFirstAvailableCrossPromo()) {
        currentItem = item;
        // The flags are set before the event because it is raised synchronously: a listener that
        // answers at once with ReadyToShow would otherwise have its result overwritten.
        isReadyToShow = false;
        isRequested = true;
        CrossPromoEvents::Requested();
        return;
    }
    // No app is left. The state is cleared before the event so that its listeners already see no
    // current item.
    StopEverything();
    isEnabled = false;
    currentItem = nullptr;
    CrossPromoEvents::NotAvailable();
}

void CrossPromoManager::StopEverything() {
    StopRoutines();
}

void CrossPromoManager::CheckInstalledApps() {
    for (const CrossPromoItem& item : settings.crossPromoDatabase.items) CheckInstalledApp(item);
}

// Records what an installed app means for its attribution. With none it was there before a click
// and earns nothing; with a click and no reward yet it is paid. An app that is not installed
// changes nothing, so its click can still pay at a later start.
bool CrossPromoManager::CheckInstalledApp(const CrossPromoItem& item) {
    bool installed = false;
    try {
        // A failed query counts as not installed, which leaves the attribution untouched.
        installed = packages.IsInstalled(item.packageName);
    } catch (const std::exception&) {
        installed = false;
    }
    CrossPromoAttribution* attribution = GetAttribution(item);
    if (installed && !attribution) {
        IllegalAttribution(item.packageName);
    } else if (installed && attribution->clicked) {
        engine::Log::Info("App {} is installed.", item.packageName);
        if (!attribution->rewardReceived) ReceiveReward(item, *attribution);
    }
    return installed;
}

CrossPromoAttribution* CrossPromoManager::GetAttribution(const CrossPromoItem& item) {
    for (auto& a : crossPromoSaveData.attributions)
        if (a.packageName == item.packageName) return &a;
    return nullptr;
}

void CrossPromoManager::SaveAttribution(const CrossPromoItem& item) {
    // A repeated click keeps the existing entry, so a reward already marked as received is not
    // reset.
    if (GetAttribution(item)) {
        engine::Log::Info("App {} already exists in the list.", item.packageName);
        return;
    }
    crossPromoSaveData.attributions.push_back({item.packageName, true, false});
    saves.SaveData(crossPromoSaveData);
    engine::Log::Info("App {} is redirected and added to the list.", item.packageName);
}

void CrossPromoManager::IllegalAttribution(const std::string& packageName) {
    // Both flags are set, so the app is neither offered nor rewarded later.
    crossPromoSaveData.attributions.push_back({packageName, true, true});
    saves.SaveData(crossPromoSaveData);
    engine::Log::Info("App {} already installed.", packageName);
}

// `attribution` refers into the saved list, so a reward handler must not add entries to that list
// while it runs.
void CrossPromoManager::ReceiveReward(const CrossPromoItem& item, CrossPromoAttribution& attribution) {
    CrossPromoEvents* events = CrossPromoEvents::Current();
    if (!events || events->OnReceiveReward.Empty()) {
        // Nobody would credit it: it stays pending for a later run.
        engine::Log::Warning("[CrossPromo] no reward handler; the reward for {} stays pending",
                             item.packageName);
        return;
    }
    const int reward = crossPromoData ? crossPromoData->reward : 0;
    Vantorel::SendEvent("crosspromo_rewarded", item.packageName);
    CrossPromoEvents::ReceiveReward(reward);
    // Marked after the synchronous raise, so a reward whose handler has not returned is still
    // pending in the file.
    attribution.rewardReceived = true;
    saves.SaveData(crossPromoSaveData);
    engine::Log::Info("Receiving reward for {} : {}", item.packageName, reward);
}

std::string CrossPromoManager::ConstructPromotedUrl(const CrossPromoItem& item) const {
    // The stored link must already have a query part, since the parameters are joined with "&":
    // "base?x=1" becomes "base?x=1&adj_campaign=...&adj_creative=puzzle".
    return item.androidPromotedUrl + "&adj_campaign=CrossPromo_" +
           CrossPromoAds::CrossPromoAdsExtensions::ConvertToUnderscoreFormat(settings.productName) +
           "&adj_creative=" + item.creativeName;
}

void CrossPromoManager::RedirectToPlayStore() {
    if (currentItem) platform.OpenUrl(currentItem->PromotedUrl);
}

void CrossPromoManager::OnDownloadButtonClicked() {
    if (!currentItem) return;
    Vantorel::SendEvent("crosspromo_clicked", currentItem->packageName);
    // Saved before the store opens, so the click is on record even if the app is closed while the
    // player is away.
    SaveAttribution(*currentItem);
    RedirectToPlayStore();
    canBeClosed = true;
}

void CrossPromoManager::OnApplicationResumed() {
    // Set by the download click, this tells a return from the store from other resumes; clearing
    // it below gives each click one check.
    if (!canBeClosed) return;
    if (!initialized || !isEnabled || !currentItem) {
        // The window that waited for the return must not stay frozen.
        canBeClosed = false;
        CrossPromoEvents::HideWindow();
        return;
    }
    canBeClosed = false;
    // After an install the window is left open and the next app is requested; otherwise it is
    // closed.
    if (CheckInstalledApp(*currentItem))
        StartRoutine(NextAfterInstall(), "cross-promotion next app");
    else
        CrossPromoEvents::HideWindow();
}

engine::Task<> CrossPromoManager::NextAfterInstall() {
    auto wait = engine::Seconds(0.5f);
    co_await wait;
    // The installed app has an attribution by now, so this picks a different one or ends the
    // rotation.
    GetNextCrossPromo();
}

// Connects once, so the events object must exist before this component is created.
void CrossPromoRewardHandler::OnCreate() {
    if (CrossPromoEvents* events = CrossPromoEvents::Current())
        events->OnReceiveReward.Connect(*this, [this](int gems) {
            if (credit) credit(gems);
        });
}

}  // namespace Korrin::VantorelExternals::CrossPromo
