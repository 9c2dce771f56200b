#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "publisher/core/remote_game_config.h"
#include "publisher/core/vantorel_languages.h"
#include "publisher/core/vantorel_saved_settings.h"

namespace engine {
class Preferences;
class Object;
}  // namespace engine

namespace VantorelSpace {

class VantorelKit;
class VantorelManagerComponent;

/// The kit's core: it starts the kit once, owns its identifiers and counters, keeps them in the
/// preferences and mirrors them into VantorelSettings.json, runs the start-up routine whose end is
/// `initialized`, starts new native sessions after long absences, and sends a heartbeat with frame
/// rates. One lives in each VantorelKit; Current() is the current kit's.
///
/// Its routines run on the component of the object "[Vantorel]" (kept across scene changes), which it
/// creates in Init.
class VantorelManager {
public:
    static constexpr const char* vantorelVersion = "05-02-2025";
    static constexpr const char* VANTOREL_GAME_START_COUNT = "vantorel_game_start_count";
    static constexpr const char* SettingsFileName = "VantorelSettings.json";
    static constexpr const char* ZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

    explicit VantorelManager(VantorelKit& kit);
    ~VantorelManager();
    VantorelManager(const VantorelManager&) = delete;
    VantorelManager& operator=(const VantorelManager&) = delete;

    /// The current kit's manager, or null when no kit lives.
    [[nodiscard]] static VantorelManager* Current();

    // --- state ------------------------------------------------------------------------------------------
    engine::Handle<VantorelManagerComponent> instance;  ///< On "[Vantorel]", from Init on.
    VantorelSavedSettings vantorelSavedSettings;
    bool initialized = false;  ///< The start-up has finished; never cleared.
    bool initStarted = false;
    std::string trackingPopupStatus, googleCMPPopupStatus, FCMTokenFromIos;
    RemoteGameConfig remoteConfig;  ///< The game's part of the remote document.
    int framesCountFPS = 0;
    int timePause = 0;  ///< UTC Unix seconds of the last focus loss or pause.
    std::string appVersion, sessionId, device, deviceId, deviceIDFA, deviceOS;
    std::string country, countryCode, liveVersion;
    std::string vantorelSavePath;
    bool _level_started = false;
    std::string source, campaign, creative, tracker, externalDeviceId, sourceAppId;
    std::string installStore;
    std::string NimbravaSchema, NimbravaHost, NimbravaPort, NimbravaKey;
    float offlineWaitForSeconds = 10.f;
    int firstGameInstallTime = 0;
    std::string firstGameInstallAppVersion;
    bool noAds = false;
    int gameStartCount = 0;
    bool isLoadTimeAlreadySent = false;

    // --- operations ---------------------------------------------------------------------------------------
    /// Starts the kit; only the first call does anything.
    void Init();
    /// Saves the preferences and mirrors the identity into the settings file.
    void SaveSettings();
    [[nodiscard]] bool IsDebuggable() const;
    /// True while no attribution source is stored.
    [[nodiscard]] bool CheckSource() const;
    /// Sends "conversion_data" once the kit is ready and stores source and campaign from the map.
    void SendConversionData(const std::map<std::string, std::string>& conversionDataDictionary,
                            const std::string& conversionData);
    /// Stores the attribution values (once the kit is ready) and saves the settings file.
    void SendAttribution(std::string arttributtionSource, std::string attributionCampaign,
                         std::string attributionCreative, std::string attributionTrackerToken,
                         std::string attributionExternalDeviceId, std::string addGroup);
    void CrashReportCustomKey(std::string_view key, std::string_view value);
    /// The server's Unix time, or -1; blocks up to the server-time time-out.
    [[nodiscard]] int GetServerTime();
    [[nodiscard]] std::string GetLocalizedText(std::string_view key,
                                               const std::optional<std::string>& val1 = {},
                                               const std::optional<std::string>& val2 = {},
                                               const std::optional<std::string>& val3 = {},
                                               const std::optional<std::string>& val4 = {},
                                               const std::optional<std::string>& val5 = {});
    /// Sets the kit's text language, without any check.
    void OverrideLanguage(VantorelLanguages language);

    // --- events (see VantorelPlatformManager::SendEvent for the record and the drop rules) ----------------
    /// With the stored level and stage.
    void SendEvent(std::string_view eventName, std::string_view context);
    void SendEvent(std::string_view eventName, int level, int stage, std::string_view context);
    /// A custom event of the game: also dropped under the remote switch `events_disable_custom`.
    void SendCustomEvent(std::string_view eventName, int level, int stage, std::string_view context);
    void SendFPSEvent(std::string_view eventName, int level, int stage, std::string_view fps);
    void SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view context,
                     bool batchMode);
    void SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view networkName,
                     std::string_view networkPlacementID, double revenue, std::string_view context,
                     bool batchMode);
    /// Waits (checking each frame, without time-out) until the kit is ready, then sends with the stored
    /// level and stage. Called before Init, the wait begins with Init.
    void SendEventAfterInit(std::string eventName, std::string context);

    /// The stored level and stage ("vantorel_level", "vantorel_stage"; 0 when missing).
    [[nodiscard]] int StoredLevel() const;
    [[nodiscard]] int StoredStage() const;
    /// UTC now in whole Unix seconds, by the engine's wall clock.
    [[nodiscard]] int CurrentTimestampInSeconds() const;
    [[nodiscard]] engine::Preferences& Prefs() const;

    // --- what the component hands on
    // ------------------------------------------------------------------------
    void OnNativeMessage(std::string_view method, std::string_view argument);
    void OnFocus(bool focused);
    void OnPause(bool paused);

    /// Raised once, when `initialized` becomes true.
    engine::Signal<> Initialized;

private:
    engine::Task<> StartupRoutine();
    engine::Task<> AdvertisingIdPoll();
    engine::Task<> PingRoutine();
    engine::Task<> SendAfterInitRoutine(std::string eventName, std::string context);
    void MoveLegacyKeys();
    void RestoreFromSettingsFile();
    void NewNativeSession();
    /// Runs a native call; a failure is logged and the start-up goes on.
    template <class Call>
    void Guarded(std::string_view what, Call call);

    VantorelKit& kit;
    engine::Handle<engine::Object> object;
    std::chrono::steady_clock::time_point stopwatchStart;
    double startupMilliseconds = 0.0;
    double startRealtime = 0.0;                                   ///< Real time of Init, for the load time.
    std::vector<std::pair<std::string, std::string>> beforeInit;  ///< SendEventAfterInit before Init.
};

}  // namespace VantorelSpace
