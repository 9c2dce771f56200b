/*
 * Runs the kit's start-up, keeps the identity and attribution values and passes events to the
 * platform manager. Init does the immediate work and starts StartupRoutine, which waits for
 * consent, the advertising id and the remote configuration before it sets `initialized`.
 * Preferences hold the lasting values; SaveSettings copies them to a settings file, from which a
 * later start can restore them. Events queued through SendEventAfterInit wait for `initialized`,
 * whereas SendConversionData and SendAttribution do nothing before it. Once ready, PingRoutine
 * reports play time activity and frame rates.
 */
#include "publisher/core/vantorel_manager.h"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "device/native_plugin.h"
#include "device/platform.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/storage/file_io.h"
#include "engine/storage/preferences.h"
#include "engine/tasks/waits.h"
#include "publisher/core/vantorel_ads_port.h"
#include "publisher/core/vantorel_attribution.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_localization.h"
#include "publisher/core/vantorel_manager_component.h"
#include "publisher/core/vantorel_offline_manager.h"
#include "publisher/core/vantorel_platform_manager.h"
#include "publisher/core/vantorel_remote_config.h"
#include "publisher/core/vantorel_server_manager.h"

namespace VantorelSpace {
namespace {

// These names are stored on devices. Renaming one loses its value unless it is moved over, as
// MoveLegacyKeys does for the first two.
constexpr const char* LegacyVersionKey = "first_game_install_version";
constexpr const char* LegacyTimeKey = "first_game_install_time";
constexpr const char* InstallVersionKey = "vantorel_init_app_version";
constexpr const char* InstallTimeKey = "vantorel_init_install_time";
constexpr const char* DeviceIdKey = "vantorel_deviceId";
constexpr const char* PlayTimeKey = "vantorel_play_time";

}  // namespace

VantorelManager::VantorelManager(VantorelKit& k) : kit(k) {}

VantorelManager::~VantorelManager() {
    // The handler captures this object, so it goes first; it is set only by Init, hence the check.
    // The routines use this object as well and stop before the component is detached and its
    // object destroyed.
    if (initStarted) kit.Devices().native.SetMessageHandler({});
    if (auto* component = instance.Get()) {
        component->StopRoutines();
        component->Detach();
    }
    if (auto* o = object.Get()) o->Destroy();
}

VantorelManager* VantorelManager::Current() {
    VantorelKit* k = VantorelKit::Current();
    return k ? &k->Manager() : nullptr;
}

engine::Preferences& VantorelManager::Prefs() const {
    return kit.GetEngine().GetPreferences();
}

// Read from the preferences at each call, so an event carries the level stored at the moment it is
// sent.
int VantorelManager::StoredLevel() const {
    return Prefs().GetInt("vantorel_level");
}

int VantorelManager::StoredStage() const {
    return Prefs().GetInt("vantorel_stage");
}

int VantorelManager::CurrentTimestampInSeconds() const {
    auto since = kit.GetEngine().GetTime().UtcNow().time_since_epoch();
    // Rounds to the nearest second rather than down: 100.6 becomes 101.
    return static_cast<int>(std::llround(std::chrono::duration<double>(since).count()));
}

// Runs a call whose failure must not stop the caller. A variable that the call was to assign keeps
// its earlier value when it throws. Only exceptions derived from std::exception are caught.
template <class Call>
void VantorelManager::Guarded(std::string_view what, Call call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Warning("[Vantorel] {} failed: {}", what, e.what());
    }
}

// --- start-up ------------------------------------------------------------------------------------------

void VantorelManager::Init() {
    // Guards against a second start. It is true from here on, while `initialized` follows only at
    // the end of StartupRoutine.
    if (initStarted) return;
    initStarted = true;
    engine::Engine& engine = kit.GetEngine();
    startRealtime = engine.GetTime().Realtime();
    engine::Preferences& prefs = Prefs();

    // Counted and saved before anything else, so a start that breaks off later still counts.
    gameStartCount = prefs.GetInt(VANTOREL_GAME_START_COUNT) + 1;
    prefs.SetInt(VANTOREL_GAME_START_COUNT, gameStartCount);
    (void)prefs.Save();

    // Has to come before the check of InstallTimeKey below; otherwise a device with only the old
    // key would first be given the current time as its install time.
    MoveLegacyKeys();
    (void)prefs.Save();

    if (!prefs.HasKey(InstallTimeKey)) {
        prefs.SetInt(InstallTimeKey, CurrentTimestampInSeconds());
        (void)prefs.Save();
    }
    firstGameInstallAppVersion = prefs.GetString(InstallVersionKey);
    firstGameInstallTime = prefs.GetInt(InstallTimeKey);
    vantorelSavePath = (engine.GetFolders().Data() / SettingsFileName).string();

    engine::Object& o = engine.GetWorld().PersistentScene().CreateObject("[Vantorel]");
    object = &o;
    instance = &o.Add<VantorelManagerComponent>(kit);
    // Set before StartupRoutine opens the consent dialog, so the dialog's answer finds a receiver.
    kit.Devices().native.SetMessageHandler(
        [this](std::string_view method, std::string_view argument) { OnNativeMessage(method, argument); });

    vantorelSavedSettings = {};
    // Must run before the reads below, which pick up the restored values from the preferences.
    RestoreFromSettingsFile();

    deviceId = prefs.GetString(DeviceIdKey);
    source = prefs.GetString("vantorel_source");
    campaign = prefs.GetString("vantorel_campaign");
    creative = prefs.GetString("vantorel_creative");
    tracker = prefs.GetString("vantorel_tracker");
    externalDeviceId = prefs.GetString("vantorel_externalDeviceId");
    sourceAppId = prefs.GetString("vantorel_sourceAppId");
    noAds = prefs.GetInt("vantorel_noads") == 1;

    device::Platform& platform = kit.Devices().platform;
    appVersion = kit.Settings().appVersion;
    Guarded("reading the device model", [&] { device = platform.DeviceModel(); });
    // No id in the preferences or the settings file: the platform is asked and the result is saved
    // to both. If the reading fails, an empty id is stored and the next start asks again.
    if (deviceId.empty()) {
        std::string unique;
        Guarded("reading the device identifier", [&] { unique = platform.DeviceUniqueIdentifier(); });
        prefs.SetString(DeviceIdKey, unique);
        SaveSettings();
    }
    deviceId = prefs.GetString(DeviceIdKey);
    Guarded("reading the operating system", [&] { deviceOS = platform.OperatingSystem(); });

    device::NativePlugin& native = kit.Devices().native;
    Guarded("firebaseNotifications", [&] { native.FirebaseNotifications(); });
    Guarded("getInstallStore", [&] { installStore = native.GetInstallStore(); });

    instance->StartRoutine(StartupRoutine(), "Vantorel start-up");
    // The component exists now, so these calls start waiting routines instead of filling the queue
    // again. The exchange leaves the queue empty.
    for (auto& [name, context] : std::exchange(beforeInit, {}))
        SendEventAfterInit(std::move(name), std::move(context));
}

void VantorelManager::MoveLegacyKeys() {
    engine::Preferences& prefs = Prefs();
    // An old value overwrites a new one if both exist. Deleting the old key makes the move happen
    // once.
    if (prefs.HasKey(LegacyVersionKey)) {
        prefs.SetString(InstallVersionKey, prefs.GetString(LegacyVersionKey));
        prefs.DeleteKey(LegacyVersionKey);
    }
    if (prefs.HasKey(LegacyTimeKey)) {
        prefs.SetInt(InstallTimeKey, prefs.GetInt(LegacyTimeKey));
        prefs.DeleteKey(LegacyTimeKey);
    }
}

void VantorelManager::RestoreFromSettingsFile() {
    // With an error code, a failing file check does not throw. A missing file is normal and is not
    // logged.
    std::error_code exists;
    if (!std::filesystem::exists(vantorelSavePath, exists)) return;
    auto text = engine::ReadFile(vantorelSavePath);
    if (!text) {
        engine::Log::Warning("Error loading settings from JSON: {}", text.Error());
        return;
    }
    std::string error;
    auto saved = VantorelSavedSettings::FromJson(*text, &error);
    if (!saved) {
        engine::Log::Warning("Error loading settings from JSON: {}: {}", vantorelSavePath, error);
        return;
    }
    engine::Preferences& prefs = Prefs();
    // The file counts only when the preferences have no device id, for example after they were
    // lost. Otherwise the preferences win and the file is left unused.
    if (prefs.HasKey(DeviceIdKey)) return;
    // Flags are stored as 1 or 0 and read back by comparing with 1. The start count, the play time
    // and the install keys are not among the restored values.
    prefs.SetString(DeviceIdKey, saved->deviceId);
    prefs.SetString("vantorel_source", saved->source);
    prefs.SetString("vantorel_campaign", saved->campaign);
    prefs.SetString("vantorel_creative", saved->creative);
    prefs.SetString("vantorel_tracker", saved->tracker);
    prefs.SetString("vantorel_externalDeviceId", saved->externalDeviceId);
    prefs.SetString("vantorel_sourceAppId", saved->sourceAppId);
    prefs.SetFloat("vantorel_offlineTime", saved->offlineTime);
    prefs.SetInt("vantorel_level", saved->level);
    prefs.SetInt("vantorel_stage", saved->stage);
    prefs.SetInt("vantorel_trackingPopupShown", saved->trackingPopupShown ? 1 : 0);
    prefs.SetInt("vantorel_registeredSKAD", saved->registeredSKAD ? 1 : 0);
    prefs.SetInt("vantorel_noads", saved->noads ? 1 : 0);
    (void)prefs.Save();
    vantorelSavedSettings = *saved;
}

void VantorelManager::SaveSettings() {
    engine::Preferences& prefs = Prefs();
    (void)prefs.Save();
    // The record is rebuilt from the preferences, so a value must be set there before this call to
    // reach the file.
    VantorelSavedSettings& s = vantorelSavedSettings;
    s.deviceId = prefs.GetString(DeviceIdKey);
    s.source = prefs.GetString("vantorel_source");
    s.campaign = prefs.GetString("vantorel_campaign");
    s.creative = prefs.GetString("vantorel_creative");
    s.tracker = prefs.GetString("vantorel_tracker");
    s.externalDeviceId = prefs.GetString("vantorel_externalDeviceId");
    s.sourceAppId = prefs.GetString("vantorel_sourceAppId");
    s.offlineTime = prefs.GetFloat("vantorel_offlineTime");
    s.level = prefs.GetInt("vantorel_level");
    s.stage = prefs.GetInt("vantorel_stage");
    s.trackingPopupShown = prefs.GetInt("vantorel_trackingPopupShown") == 1;
    s.registeredSKAD = prefs.GetInt("vantorel_registeredSKAD") == 1;
    s.noads = prefs.GetInt("vantorel_noads") == 1;
    // Init sets the path; this covers a call made before it.
    if (vantorelSavePath.empty())
        vantorelSavePath = (kit.GetEngine().GetFolders().Data() / SettingsFileName).string();
    if (auto written = engine::WriteFileAtomically(vantorelSavePath, s.ToJson()); !written)
        engine::Log::Warning("Setting save exception: {}", written.Error());
}

// The order of the steps matters, since later ones read what earlier ones fetched. Consent and
// advertising id each have their own time limit: with a native wait of 10 s, the two together can
// take about 20 s. The wait for the remote configuration has no limit here; it ends with that
// routine.
engine::Task<> VantorelManager::StartupRoutine() {
    engine::Engine& engine = kit.GetEngine();
    device::NativePlugin& native = kit.Devices().native;
    const double nativeWait = kit.Settings().nativeWaitTimeoutSeconds;

    // 1. The platform's consent dialog. The native side answers "Done"; a side that never does holds
    // the start-up no longer than the native wait.
    Guarded("ShowGoogleCMPPopup", [&] { native.ShowGoogleCMPPopup(); });
    const double consentDeadline = engine.GetTime().Realtime() + nativeWait;
    // OnNativeMessage writes the status. If opening the dialog throws, the failure is logged and
    // this still waits until the deadline.
    auto consent = engine::WaitUntil([this, &engine, consentDeadline] {
        return googleCMPPopupStatus == "Done" || engine.GetTime().Realtime() >= consentDeadline;
    });
    co_await consent;
    if (googleCMPPopupStatus != "Done")
        engine::Log::Warning("[Vantorel] the consent dialog did not answer within {} s; starting without it",
                             nativeWait);

    // 2. The advertising identifier.
    auto idfa = AdvertisingIdPoll();
    co_await idfa;

    // 3-5. The remote configuration, polled every 0.1 s of real time.
    CrashReportCustomKey("app_init", "");
    VantorelRemoteConfig& remote = kit.RemoteConfig();
    engine::RoutineHandle remoteRoutine =
        instance->StartRoutine(remote.RemoteConfigRoutine(), "remote config");
    // The flag is tested before the routine's state, so a routine that has set it and ended brings
    // no warning.
    while (!remote.initialized) {
        if (!remoteRoutine.Running()) {
            // It cannot fail towards the game; should it ever end early, the start-up goes on.
            engine::Log::Warning("[REMOTECONFIG] the remote configuration ended without finishing");
            // Set here so that the flag also holds after an early end; the values read below are
            // then whatever the remote configuration has at that point.
            remote.initialized = true;
            break;
        }
        auto poll = engine::RealSeconds(0.1f);
        co_await poll;
    }
    CrashReportCustomKey("remote_config_init", "");

    // 6-8. The running version and the server's country.
    if (!remote.version.empty()) appVersion = remote.version;
    firstGameInstallAppVersion = appVersion;
    engine::Preferences& prefs = Prefs();
    // Written only while the key is missing: a first start with 1.0 keeps "1.0" there when 1.2
    // runs later.
    if (!prefs.HasKey(InstallVersionKey)) prefs.SetString(InstallVersionKey, appVersion);
    (void)prefs.Save();
    country = remote.country;
    countryCode = remote.countryCode;
    liveVersion = remote.gameSettings.live_version;

    // 9-13. Native start, cloud settings, attribution, social SDK, ads.
    const VantorelSettings& settings = kit.Settings();
    Guarded("Init", [&] { native.Init(settings.appToken, settings.gameId); });
    // Asked for after Init, as in NewNativeSession, so that the id belongs to the session just
    // started.
    Guarded("getSessionId", [&] { sessionId = native.GetSessionId(); });
    NimbravaSchema = remote.gameSettings.nimbrava_schema;
    NimbravaHost = remote.gameSettings.nimbrava_host;
    NimbravaPort = remote.gameSettings.nimbrava_port;
    NimbravaKey = remote.gameSettings.nimbrava_key;
    // An empty id means no attribution at all. Otherwise this only creates the object and its
    // routine, which waits for `initialized`.
    if (!remote.gameSettings.adjust_id.empty()) kit.Attribution().Init();
    CrashReportCustomKey("adjust_init", "");
    if (!remote.gameSettings.facebook_id.empty()) Guarded("initializeFB", [&] { native.InitializeFB(); });
    Guarded("starting the ads", [&] { kit.Ads().Init(); });

    // 14. Ready.
    initialized = true;
    // Seconds since Init, turned into milliseconds: 2.5 s is sent as "Load time: 2500ms" in
    // app_start.
    startupMilliseconds = (engine.GetTime().Realtime() - startRealtime) * 1000.0;
    // Raised after the flag is set, so listeners already see a ready manager. It comes before
    // app_start is sent.
    Initialized.Raise();

    // 15-18.
    CrashReportCustomKey("app_start", "");
    // Each of these events has its own guard, so one that fails does not keep the next from being
    // sent.
    Guarded("sending app_start", [&] {
        SendEvent("app_start",
                  fmt::format("{}; Load time: {}ms", vantorelVersion, std::llround(startupMilliseconds)));
    });
    Guarded("sending app_store", [&] { SendEvent("app_store", installStore); });
    Guarded("sending fcm_token", [&] {
        std::string token = native.GetFcmTokeForVantorelAnalytic();
        SendEvent("fcm_token", token);
    });
    instance->StartRoutine(PingRoutine(), "Vantorel ping");
    if (remote.gameInternalSettings.offline_time_enabled) {
        // The waiting time is set before the tracking starts, so that it applies from the
        // beginning.
        kit.Offline().WaitForSecounds = offlineWaitForSeconds;
        kit.Offline().StartTracking();
    }
    // ReportAttribution sends this event again after it has applied a campaign's timings.
    SendEventAfterInit("ads_timing_config", remote.statusOfAdsTimeConfig);
}

engine::Task<> VantorelManager::AdvertisingIdPoll() {
    engine::Engine& engine = kit.GetEngine();
    device::NativePlugin& native = kit.Devices().native;
    Guarded("determineAdvertisingInfo", [&] { native.DetermineAdvertisingInfo(); });
    // Gives the native side one frame before the first check. The deadline is counted from after
    // that frame.
    auto first = engine::NextFrame();
    co_await first;
    const double deadline = engine.GetTime().Realtime() + kit.Settings().nativeWaitTimeoutSeconds;
    while (true) {
        bool checking = false;
        try {
            checking = native.CheckIdfa();
        } catch (const std::exception& e) {
            engine::Log::Warning("[Vantorel] CheckIdfa: {}", e.what());
            break;
        }
        // True from CheckIdfa means that the native side is still working. False, an exception or
        // the deadline ends the loop, and in all three cases the identifier is read below.
        if (!checking) break;
        if (engine.GetTime().Realtime() >= deadline) {
            engine::Log::Warning("[Vantorel] the advertising identifier was not known within {} s",
                                 kit.Settings().nativeWaitTimeoutSeconds);
            break;
        }
        auto next = engine::NextFrame();
        co_await next;
    }
    try {
        deviceIDFA = native.Idfa();
    } catch (const std::exception& e) {
        deviceIDFA = ZeroAdvertisingId;
        engine::Log::Warning("[Vantorel] IDFA: {}", e.what());
    }
}

// Ticks about once a second for as long as the component's routines run. It collects frame rates
// and sends them as one "ping" after 20 ticks, or earlier when a level starts or ends.
engine::Task<> VantorelManager::PingRoutine() {
    const engine::Time& time = kit.GetEngine().GetTime();
    engine::Preferences& prefs = Prefs();
    double lastTick = time.Realtime();
    int ticks = 0;
    int playTime = prefs.GetInt(PlayTimeKey);
    bool previousLevelState = _level_started;
    std::vector<int> rates;
    framesCountFPS = 0;
    auto firstWait = engine::RealSeconds(1.f);
    co_await firstWait;
    while (true) {
        ++ticks;
        // Counts ticks as seconds from a local copy, so a value written to the key elsewhere is
        // overwritten at the next tick. The explicit save comes only with a ping.
        ++playTime;
        prefs.SetInt(PlayTimeKey, playTime);
        double now = time.Realtime();
        double elapsed = now - lastTick;
        // Divides by the time really passed, since a tick can be late: 61 frames in 1.02 s give
        // 59.8, cut to 59. No elapsed time gives 0 instead of a division by zero.
        int rate = elapsed > 0.0 ? static_cast<int>(static_cast<float>(framesCountFPS / elapsed)) : 0;
        lastTick = now;
        framesCountFPS = 0;
        if (_level_started != previousLevelState || ticks >= 20) {
            std::string list = "[";
            // Joins the rates as a JSON array, such as "[60,59]", or "[]" when there are none.
            for (size_t i = 0; i < rates.size(); ++i) list += (i ? "," : "") + std::to_string(rates[i]);
            list += "]";
            // The ping describes the time before a change, so it uses the previous state: the ping
            // sent when a level ends still carries the stored level, and the one sent when a level
            // starts carries 0.
            int level = previousLevelState ? StoredLevel() : 0;
            int stage = previousLevelState ? StoredStage() : 0;
            Guarded("sending ping", [&] { SendFPSEvent("ping", level, stage, list); });
            rates.clear();
            ticks = 0;
            (void)prefs.Save();
        }
        // A second in which the state changed belongs to neither side, so its rate is dropped.
        // Otherwise it is added after the sending: without a change the first ping holds 19 rates
        // and the following ones 20.
        if (_level_started == previousLevelState) rates.push_back(rate);
        previousLevelState = _level_started;
        auto wait = engine::RealSeconds(1.f);
        co_await wait;
    }
}

// --- sessions and native messages ----------------------------------------------------------------------

void VantorelManager::OnNativeMessage(std::string_view method, std::string_view argument) {
    // The names are matched exactly, so their spelling has to stay as the native side sends it;
    // other methods are ignored. The first one sets the status that the consent wait compares with
    // "Done".
    if (method == "GooleCMPCallback")
        googleCMPPopupStatus = argument;
    else if (method == "TrackingPopupCallback")
        trackingPopupStatus = argument;
    else if (method == "GetFcmTokenFromIos")
        FCMTokenFromIos = argument;
}

void VantorelManager::OnFocus(bool focused) {
    if (!focused) {
        timePause = CurrentTimestampInSeconds();
        return;
    }
    // A new session needs a recorded pause of at least 120 s: focus lost at 1000 and regained at
    // 1119 does nothing, at 1120 it starts one.
    if (initStarted && timePause >= 1 && CurrentTimestampInSeconds() - timePause >= 120) NewNativeSession();
}

void VantorelManager::OnPause(bool paused) {
    if (!paused) return;
    // Coming back is handled in OnFocus, which uses this time. The preferences are saved now
    // because the system may end a paused app without further notice.
    timePause = CurrentTimestampInSeconds();
    (void)Prefs().Save();
}

void VantorelManager::NewNativeSession() {
    device::NativePlugin& native = kit.Devices().native;
    Guarded("Init", [&] { native.Init(kit.Settings().appToken, kit.Settings().gameId); });
    Guarded("getSessionId", [&] { sessionId = native.GetSessionId(); });
    // The empty context tells this app_start from the one at start-up, which carries the version
    // and the load time.
    Guarded("sending app_start", [&] { SendEvent("app_start", ""); });
}

// --- the rest of the interface -------------------------------------------------------------------------

bool VantorelManager::IsDebuggable() const {
    return kit.RemoteConfig().debug;
}

// True as long as no attribution source has been stored.
bool VantorelManager::CheckSource() const {
    return Prefs().GetString("vantorel_source").empty();
}

void VantorelManager::SendConversionData(const std::map<std::string, std::string>& map,
                                         const std::string& conversionData) {
    // Data that arrives before the kit is ready is dropped, not queued.
    if (!initialized) return;
    try {
        SendEvent("conversion_data", conversionData);
        // "media_source" wins over "af_status". With neither in the map, the source stays as it
        // was, and a missing campaign is treated the same way.
        if (auto it = map.find("media_source"); it != map.end())
            source = it->second;
        else if (auto status = map.find("af_status"); status != map.end())
            source = status->second;
        if (auto it = map.find("campaign"); it != map.end()) campaign = it->second;
        Prefs().SetString("vantorel_source", source);
        Prefs().SetString("vantorel_campaign", campaign);
        SaveSettings();
    } catch (const std::exception&) {
        // Attribution never fails towards the game.
    }
}

void VantorelManager::SendAttribution(std::string arttributtionSource, std::string attributionCampaign,
                                      std::string attributionCreative, std::string attributionTrackerToken,
                                      std::string attributionExternalDeviceId, std::string addGroup) {
    // As in SendConversionData, an early call is dropped. Otherwise all six values are replaced,
    // even by empty ones. They are stored so that Init loads them at the next start, where the
    // source is compared with the new answer.
    if (!initialized) return;
    try {
        source = std::move(arttributtionSource);
        campaign = std::move(attributionCampaign);
        creative = std::move(attributionCreative);
        tracker = std::move(attributionTrackerToken);
        externalDeviceId = std::move(attributionExternalDeviceId);
        sourceAppId = std::move(addGroup);
        engine::Preferences& prefs = Prefs();
        prefs.SetString("vantorel_source", source);
        prefs.SetString("vantorel_campaign", campaign);
        prefs.SetString("vantorel_creative", creative);
        prefs.SetString("vantorel_tracker", tracker);
        prefs.SetString("vantorel_externalDeviceId", externalDeviceId);
        prefs.SetString("vantorel_sourceAppId", sourceAppId);
        // Comes after the preferences are set, because the file is written from them.
        SaveSettings();
    } catch (const std::exception&) {
    }
}

void VantorelManager::CrashReportCustomKey(std::string_view key, std::string_view value) {
    Guarded("crashlyticsCustomKey", [&] { kit.Devices().native.CrashlyticsCustomKey(key, value); });
}

int VantorelManager::GetServerTime() {
    return kit.Server().GetServerTime();
}

std::string VantorelManager::GetLocalizedText(std::string_view key, const std::optional<std::string>& val1,
                                              const std::optional<std::string>& val2,
                                              const std::optional<std::string>& val3,
                                              const std::optional<std::string>& val4,
                                              const std::optional<std::string>& val5) {
    return kit.Localization().GetLocalizedText(key, val1, val2, val3, val4, val5);
}

// Holds until the next Setup of the localization, which chooses the language from the device
// again.
void VantorelManager::OverrideLanguage(VantorelLanguages language) {
    kit.Localization().OverrideLanguage(language);
}

// --- events --------------------------------------------------------------------------------------------

void VantorelManager::SendEvent(std::string_view eventName, std::string_view context) {
    // After the context, the arguments are the frame rates, the ad placement, the network's name,
    // its placement id, the revenue and the batch flag. Most are texts, so a swapped pair would
    // compile unnoticed.
    kit.Platform().SendEvent(eventName, StoredLevel(), StoredStage(), context, "", "", "", "", 0.0, true);
}

void VantorelManager::SendEvent(std::string_view eventName, int level, int stage, std::string_view context) {
    kit.Platform().SendEvent(eventName, level, stage, context, "", "", "", "", 0.0, true);
}

void VantorelManager::SendCustomEvent(std::string_view eventName, int level, int stage,
                                      std::string_view context) {
    // The remote document can switch custom events off. The exception reports of VantorelDebug
    // pass through here, so they stop as well.
    if (kit.RemoteConfig().gameInternalSettings.events_disable_custom) return;
    SendEvent(eventName, level, stage, context);
}

void VantorelManager::SendFPSEvent(std::string_view eventName, int level, int stage, std::string_view fps) {
    // The list goes into its own argument and the context stays empty.
    kit.Platform().SendEvent(eventName, level, stage, "", fps, "", "", "", 0.0, true);
}

void VantorelManager::SendAdEvent(std::string_view eventName, std::string_view placement,
                                  std::string_view context, bool batchMode) {
    // The caller picks the batch mode here, whereas the other events pass true.
    kit.Platform().SendEvent(eventName, StoredLevel(), StoredStage(), context, "", placement, "", "", 0.0,
                             batchMode);
}

void VantorelManager::SendAdEvent(std::string_view eventName, std::string_view placement,
                                  std::string_view networkName, std::string_view networkPlacementID,
                                  double revenue, std::string_view context, bool batchMode) {
    kit.Platform().SendEvent(eventName, StoredLevel(), StoredStage(), context, "", placement, networkName,
                             networkPlacementID, revenue, batchMode);
}

void VantorelManager::SendEventAfterInit(std::string eventName, std::string context) {
    VantorelManagerComponent* component = instance.Get();
    // Before Init there is no component to run a routine, so the event is queued until Init passes
    // it on.
    if (!component) {
        beforeInit.emplace_back(std::move(eventName), std::move(context));
        return;
    }
    component->StartRoutine(SendAfterInitRoutine(std::move(eventName), std::move(context)),
                            "send after init");
}

// The texts are taken by value because the routine outlives the call that started it; views could
// point to ended strings by the time it resumes.
engine::Task<> VantorelManager::SendAfterInitRoutine(std::string eventName, std::string context) {
    auto ready = engine::WaitUntil([this] { return initialized; });
    co_await ready;
    try {
        // Level and stage are read now, not when the event was requested.
        SendEvent(eventName, context);
    } catch (const std::exception&) {
        // Swallowed: the kit never fails towards the game.
    }
}

}  // namespace VantorelSpace
