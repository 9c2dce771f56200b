/*
 * Forwards the game's static calls to the kit that is current at that moment. Kit and Manager are
 * asked again on each call, and a missing kit turns into an empty value, a dropped event or an
 * immediate callback. Progress calls send an event and, for starts, store the level or stage that
 * later events reuse. Ad calls consult the no-ads flag for interstitials but not for rewarded ads.
 * Calls into device services that may throw are caught and logged, so a failing SDK does not stop
 * the game's call.
 */
#include "publisher/core/vantorel.h"

#include <chrono>
#include <exception>

#include <fmt/format.h>

#include "device/attribution_sdk.h"
#include "device/native_plugin.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/storage/preferences.h"
#include "publisher/core/gdpr_manager.h"
#include "publisher/core/json_text.h"
#include "publisher/core/vantorel_ads_port.h"
#include "publisher/core/vantorel_debug.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/core/vantorel_remote_config.h"
#include "publisher/core/vantorel_server_manager.h"

using VantorelSpace::VantorelKit;
using VantorelSpace::VantorelManager;

namespace {

// Null while no kit exists. The pointer is not cached here, so a kit that is replaced or gone is
// noticed at the next call.
VantorelKit* Kit() {
    return VantorelKit::Current();
}

VantorelManager* Manager() {
    VantorelKit* kit = Kit();
    return kit ? &kit->Manager() : nullptr;
}

// Reads one value from the manager, or gives the type's empty value without one: false for a flag,
// an empty string for text. The lambdas passed here return by value, so callers get a copy that
// does not depend on the manager's lifetime.
template <class F>
auto FromManager(F read) -> decltype(read(std::declval<VantorelManager&>())) {
    VantorelManager* m = Manager();
    if (!m) return {};
    return read(*m);
}

/// A record with the stored level and stage and nothing else (the currency and progression events).
void Stored(std::string_view eventName, std::string_view context) {
    if (VantorelManager* m = Manager()) m->SendEvent(eventName, context);
}

}  // namespace

// --- VantorelConfig and VantorelInfo ---------------------------------------------------------------------

std::string VantorelConfig::gameId() {
    // The id comes from the kit's settings, not from the manager, so it does not wait for the
    // manager's start-up.
    VantorelKit* kit = Kit();
    return kit ? kit->Settings().gameId : std::string();
}

void VantorelConfig::init() {
    Vantorel::Init();
}

std::string VantorelInfo::gameId() const {
    return VantorelConfig::gameId();
}
std::string VantorelInfo::deviceId() const {
    return FromManager([](VantorelManager& m) { return m.deviceId; });
}
std::string VantorelInfo::deviceIDFA() const {
    return FromManager([](VantorelManager& m) { return m.deviceIDFA; });
}
std::string VantorelInfo::sessionId() const {
    return FromManager([](VantorelManager& m) { return m.sessionId; });
}
std::string VantorelInfo::deviceOS() const {
    return FromManager([](VantorelManager& m) { return m.deviceOS; });
}
std::string VantorelInfo::deviceModel() const {
    // The model is held in the manager's `device` field.
    return FromManager([](VantorelManager& m) { return m.device; });
}
std::string VantorelInfo::gameVersion() const {
    return FromManager([](VantorelManager& m) { return m.appVersion; });
}
std::string VantorelInfo::country() const {
    return FromManager([](VantorelManager& m) { return m.country; });
}
std::string VantorelInfo::countryCode() const {
    return FromManager([](VantorelManager& m) { return m.countryCode; });
}
std::string VantorelInfo::liveVersion() const {
    return FromManager([](VantorelManager& m) { return m.liveVersion; });
}

// --- state -----------------------------------------------------------------------------------------------

bool Vantorel::initialized() {
    return FromManager([](VantorelManager& m) { return m.initialized; });
}
std::string Vantorel::appVersion() {
    return FromManager([](VantorelManager& m) { return m.appVersion; });
}
const RemoteGameConfig& Vantorel::remoteConfig() {
    // The function returns a reference, so the fallback must outlive the call; a static object
    // does. With a kit, the reference points into the manager and must not be kept longer than it.
    static const RemoteGameConfig defaults;
    VantorelManager* m = Manager();
    return m ? m->remoteConfig : defaults;
}
bool Vantorel::debug() {
    // This flag lives in the remote config rather than the manager, so FromManager does not fit
    // here.
    VantorelKit* kit = Kit();
    return kit && kit->RemoteConfig().debug;
}
bool Vantorel::noAds() {
    return FromManager([](VantorelManager& m) { return m.noAds; });
}
std::string Vantorel::NimbravaSchema() {
    return FromManager([](VantorelManager& m) { return m.NimbravaSchema; });
}
std::string Vantorel::NimbravaHost() {
    return FromManager([](VantorelManager& m) { return m.NimbravaHost; });
}
std::string Vantorel::NimbravaPort() {
    return FromManager([](VantorelManager& m) { return m.NimbravaPort; });
}
std::string Vantorel::NimbravaKey() {
    return FromManager([](VantorelManager& m) { return m.NimbravaKey; });
}

// --- start and progress ----------------------------------------------------------------------------------

void Vantorel::Init() {
    if (VantorelManager* m = Manager()) m->Init();
}

void Vantorel::SendEvent(std::string_view eventName, std::string_view context) {
    // Goes through SendCustomEvent, unlike the level and stage events below, which use SendEvent;
    // that is what lets custom events be switched off separately.
    if (VantorelManager* m = Manager())
        m->SendCustomEvent(eventName, m->StoredLevel(), m->StoredStage(), context);
}

void Vantorel::SendEvent(std::string_view eventName, int level, int stage, std::string_view context) {
    if (VantorelManager* m = Manager()) m->SendCustomEvent(eventName, level, stage, context);
}

std::string Vantorel::PromoContext(std::string_view promoTargetAppName) {
    // The name is escaped before joining, so a name such as My "Best" Game stays inside its JSON
    // string.
    return "{\"promo_target_app_name\":\"" + VantorelSpace::EscapeForJson(promoTargetAppName) + "\"}";
}

void Vantorel::SendEventPromoShow(std::string_view promoTargetAppName, std::string_view placement) {
    if (VantorelManager* m = Manager())
        m->SendAdEvent("promo_show", placement, PromoContext(promoTargetAppName), true);
}

void Vantorel::SendEventPromoClick(std::string_view promoTargetAppName, std::string_view placement) {
    if (VantorelManager* m = Manager())
        m->SendAdEvent("promo_click", placement, PromoContext(promoTargetAppName), true);
}

// Sends the event with its own level argument, then stores that level for events that carry no
// level themselves, such as the currency ones. SaveSettings follows the write so that the new
// level is saved with it.
void Vantorel::LevelStart(int level, std::string_view context) {
    VantorelManager* m = Manager();
    if (!m) return;
    m->CrashReportCustomKey("level_start", std::to_string(level));
    m->SendEvent("level_start", level, 0, context);
    m->Prefs().SetInt("vantorel_level", level);
    m->SaveSettings();
    m->_level_started = true;
}

// Reports in a fixed order: the kit's event, the attribution token, the native Firebase call, then
// the LevelCompleted listeners. The two device calls have separate try blocks, so a failure in one
// still lets the other and the listeners run.
void Vantorel::LevelComplete(int level, std::string_view context) {
    VantorelKit* kit = Kit();
    if (!kit) return;
    VantorelManager& m = kit->Manager();
    engine::Log::Info("LevelComplete {} - {}", level, context);
    m.SendEvent("level_complete", level, 0, context);
    m._level_started = false;
    for (const auto& token : kit->RemoteConfig().GetParsedTokens()) {
        // With pairs for levels 5 and 10, completing 10 skips the first pair and uses the second.
        // A matching pair with an empty token sends nothing but still ends the search.
        if (token.endLevel != level) continue;
        if (!token.endToken.empty()) {
            try {
                kit->Devices().attribution.TrackEvent(token.endToken, {{"level", std::to_string(level)}});
            } catch (const std::exception& e) {
                engine::Log::Warning("[Vantorel] the level-end attribution event: {}", e.what());
            }
        }
        break;  // only the first pair of the level counts
    }
    int nativeLevel = kit->RemoteConfig().gameSettings.firebase_level_end;
    // Zero or a negative setting turns this call off. Without the first test, a setting of 0 would
    // match a completed level 0.
    if (nativeLevel > 0 && nativeLevel == level) {
        try {
            kit->Devices().native.FirebaseLevelEnd(level);
        } catch (const std::exception& e) {
            engine::Log::Warning("[Vantorel] firebaseLevelEnd: {}", e.what());
        }
    }
    // Raised last, so listeners run after the event is sent and the level is marked as no longer
    // started.
    kit->LevelCompleted.Raise(level);
}

void Vantorel::LevelFail(int level, std::string_view context) {
    VantorelManager* m = Manager();
    if (!m) return;
    m->SendEvent("level_fail", level, 0, context);
    // Failing clears the same mark as completing, but triggers no attribution, native call or
    // listeners.
    m->_level_started = false;
}

void Vantorel::StageStart(int level, int stage, std::string_view context) {
    VantorelManager* m = Manager();
    if (!m) return;
    m->SendEvent("stage_start", level, stage, context);
    // Stored after the event is sent; StageComplete and StageFail leave this value as it is.
    m->Prefs().SetInt("vantorel_stage", stage);
    m->SaveSettings();
}

void Vantorel::StageComplete(int level, int stage, std::string_view context) {
    if (VantorelManager* m = Manager()) m->SendEvent("stage_complete", level, stage, context);
}

void Vantorel::StageFail(int level, int stage, std::string_view context) {
    if (VantorelManager* m = Manager()) m->SendEvent("stage_fail", level, stage, context);
}

std::string Vantorel::CurrencyContext(int amount, int total, std::string_view place) {
    // Doubled braces are fmt's way to print one brace. Amount 5, total 120 and place shop give
    // {"amount":5,"total":120,"place":"shop"}; the numbers stay unquoted.
    return fmt::format("{{\"amount\":{},\"total\":{},\"place\":\"{}\"}}", amount, total,
                       VantorelSpace::EscapeForJson(place));
}

void Vantorel::SoftIncome(int amount, int total, std::string_view place) {
    Stored("soft_income", CurrencyContext(amount, total, place));
}
void Vantorel::SoftOutcome(int amount, int total, std::string_view place) {
    Stored("soft_outcome", CurrencyContext(amount, total, place));
}
void Vantorel::HardIncome(int amount, int total, std::string_view place) {
    Stored("hard_income", CurrencyContext(amount, total, place));
}
void Vantorel::HardOutcome(int amount, int total, std::string_view place) {
    Stored("hard_outcome", CurrencyContext(amount, total, place));
}

// World and stage are free text here, separate from the stored numeric level and stage that the
// event also carries.
std::string Vantorel::ProgressionContext(std::string_view world, std::string_view stage, int seq) {
    return fmt::format("{{\"world\":\"{}\",\"stage\":\"{}\",\"seq\":{}}}",
                       VantorelSpace::EscapeForJson(world), VantorelSpace::EscapeForJson(stage), seq);
}

void Vantorel::ProgressionStart(std::string_view world, std::string_view stage, int seq) {
    Stored("progression_start", ProgressionContext(world, stage, seq));
}

void Vantorel::ProgressionCompleted(std::string_view world, std::string_view stage, int seq, int duration) {
    std::string context = ProgressionContext(world, stage, seq);
    // Inserts just before the closing brace, so the context must end with one. With seq 3 and
    // duration 40, the tail "seq":3} becomes "seq":3,"duration":40}.
    context.insert(context.size() - 1, fmt::format(",\"duration\":{}", duration));
    Stored("progression_completed", context);
}

void Vantorel::ProgressionFailed(std::string_view world, std::string_view stage, int seq) {
    Stored("progression_failed", ProgressionContext(world, stage, seq));
}

// --- ads ---------------------------------------------------------------------------------------------------

void Vantorel::NoAds() {
    VantorelManager* m = Manager();
    if (!m) return;
    // The flag is set before the banner is hidden, so from here on the interstitial calls below
    // refuse. It is also stored, to last beyond this run.
    m->noAds = true;
    m->Prefs().SetInt("vantorel_noads", 1);
    m->SaveSettings();
    HideBanner();
    // Uses the variant that waits for the start-up, because a purchase can be restored before the
    // kit is ready and the event would otherwise be dropped.
    m->SendEventAfterInit("enable_noads", "");
}

void Vantorel::DisableNoAds() {
    VantorelKit* kit = Kit();
    if (!kit) return;
    VantorelManager& m = kit->Manager();
    // Cleared before the ads are started again below, so whatever reads the flag during those
    // calls already finds ads allowed.
    m.noAds = false;
    m.Prefs().SetInt("vantorel_noads", 0);
    m.SaveSettings();
    kit->Ads().InitInterstitial();
    kit->Ads().InitializeBanner();
    m.SendEventAfterInit("disable_noads", "");
}

void Vantorel::ShowBanner() {
    if (VantorelKit* kit = Kit()) kit->Ads().ShowBanner();
}
void Vantorel::HideBanner() {
    if (VantorelKit* kit = Kit()) kit->Ads().HideBanner();
}
void Vantorel::StopBannerAutoRefresh() {
    if (VantorelKit* kit = Kit()) kit->Ads().StopBannerAutoRefresh();
}
void Vantorel::StartBannerAutoRefresh() {
    if (VantorelKit* kit = Kit()) kit->Ads().StartBannerAutoRefresh();
}

bool Vantorel::ShowInterstitial(std::string_view placement) {
    VantorelKit* kit = Kit();
    // The kit test comes first, as the manager is reached through it. The empty callback passed
    // below means that nobody is told when the ad closes.
    if (!kit || kit->Manager().noAds) return false;
    return kit->Ads().ShowInterstitial(std::string(placement), {});
}

bool Vantorel::ShowInterstitial(std::string_view placement, std::function<void()> onInterstitialCallback) {
    VantorelKit* kit = Kit();
    if (!kit || kit->Manager().noAds) {
        // A caller that continues the game from its callback must not hang when ads are off, so it
        // runs here, before the function returns false. Otherwise it is moved to the ads port,
        // which then has the duty to run it.
        if (onInterstitialCallback) onInterstitialCallback();
        return false;
    }
    return kit->Ads().ShowInterstitial(std::string(placement), std::move(onInterstitialCallback));
}

bool Vantorel::InterstitialAvailable(std::string_view placement) {
    VantorelKit* kit = Kit();
    if (!kit || kit->Manager().noAds) return false;
    return kit->Ads().InterstitialAvailable(std::string(placement));
}

bool Vantorel::RewardedAvailable(std::string_view placement) {
    VantorelKit* kit = Kit();
    // The no-ads flag is deliberately absent: a player without forced ads can still choose a
    // rewarded one.
    return kit && kit->Ads().RewardedAvailable(std::string(placement));
}

void Vantorel::RewardedButtonActive(std::string_view placement) {
    VantorelManager* m = Manager();
    if (!m) return;
    bool available = RewardedAvailable(placement);
    m->SendAdEvent(available ? "rew_pre" : "rew_nofill", placement, placement, true);
}

void Vantorel::ShowRewarded(std::string_view placement, std::function<void(bool)> onRewardedCallback) {
    VantorelKit* kit = Kit();
    if (!kit) {
        // Without a kit the callback gets false, so no reward is granted.
        if (onRewardedCallback) onRewardedCallback(false);
        return;
    }
    kit->Ads().ShowRewarded(std::string(placement), std::move(onRewardedCallback));
}

// --- services ----------------------------------------------------------------------------------------------

int Vantorel::GetServerTime() {
    VantorelKit* kit = Kit();
    // -1 stands for no time, so callers must test for it before doing arithmetic.
    return kit ? kit->Server().GetServerTime() : -1;
}

void Vantorel::ShowRatePopup() {
    VantorelKit* kit = Kit();
    if (!kit) return;
    try {
        kit->Devices().native.ShowRatePopup();
    } catch (const std::exception& e) {
        engine::Log::Warning("[Vantorel] showRatePopup: {}", e.what());
    }
}

void Vantorel::ShowGDPRPopup() {
    if (VantorelKit* kit = Kit()) kit->Gdpr().ShowPopup();
}

void Vantorel::LogGameLoadTime() {
    VantorelKit* kit = Kit();
    if (!kit) return;
    VantorelManager& m = kit->Manager();
    // The mark is set only once a kit exists, so a call made without one does not use up the
    // single report.
    if (m.isLoadTimeAlreadySent) return;
    m.isLoadTimeAlreadySent = true;
    m.CrashReportCustomKey("game_start", "");
    std::int64_t started = 0;
    try {
        started = kit->Devices().native.GetApplicationStartTimestamp();
    } catch (const std::exception& e) {
        engine::Log::Warning("[Vantorel] getApplicationStartTimestamp: {}", e.what());
    }
    std::int64_t now = m.CurrentTimestampInSeconds();
    // Both values are written as quoted text. A start at 996, now at 1000 and a start count of 3
    // give {"load_time": "4","session_nr": "3"}.
    std::string context = fmt::format("{{\"load_time\": \"{}\",", now - started) +
                          fmt::format("\"session_nr\": \"{}\"", m.gameStartCount) + "}";
    m.SendEvent("game_start", context);
}

void Vantorel::CrashReportCustomKey(std::string_view key, std::string_view value) {
    if (VantorelManager* m = Manager()) m->CrashReportCustomKey(key, value);
}

void Vantorel::LogException(std::string_view exception, std::string_view stackTrace) {
    // Exceptions reported by the game go to the kit's debug log callback.
    if (VantorelKit* kit = Kit()) kit->Debug().LogCallback(exception, stackTrace, true);
}
