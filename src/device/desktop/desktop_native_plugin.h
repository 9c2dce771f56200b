#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "device/native_plugin.h"

namespace device {

/// The native plugin on the desktop. Nothing leaves the machine: each analytics event becomes one JSON
/// line {"name", "record" (the record as an object), "fps"} appended to analytics.jsonl in the data
/// folder; when the file would pass maxLogBytes it is renamed to analytics.jsonl.1 (replacing the older
/// one) and a new file begins. Consent is answered "Done" at once, sessions get random identifiers,
/// the advertising identifier is all zero (no tracking), and there is no push token, rating dialog or
/// revenue to report.
class DesktopNativePlugin final : public NativePlugin {
public:
    static constexpr const char* LogFileName = "analytics.jsonl";

    struct Settings {
        std::filesystem::path dataFolder;       ///< Where analytics.jsonl is written; empty writes nothing.
        std::uintmax_t maxLogBytes = 5u << 20;  ///< 5 MB.
        std::int64_t applicationStartTimestamp = 0;  ///< UTC Unix seconds; 0 takes the time of construction.
    };

    explicit DesktopNativePlugin(Settings settings);

    void SetMessageHandler(MessageHandler handler) override { messageHandler = std::move(handler); }
    void Init(std::string_view appToken, std::string_view gameId) override;
    [[nodiscard]] std::string GetSessionId() override { return sessionId; }
    [[nodiscard]] std::string GetInstallStore() override { return "desktop"; }
    void SendEvent(std::string_view eventName, std::string_view recordJson, std::string_view fps) override;
    void ShowRatePopup() override;
    void ShowGoogleCMPPopup() override;
    void InitializeFB() override {}
    void DetermineAdvertisingInfo() override {}
    [[nodiscard]] bool CheckIdfa() override { return false; }
    [[nodiscard]] std::string Idfa() override { return "00000000-0000-0000-0000-000000000000"; }
    [[nodiscard]] std::int64_t GetApplicationStartTimestamp() override { return startTimestamp; }
    void FirebaseNotifications() override {}
    void FirebaseLevelEnd(int) override {}
    void CrashlyticsCustomKey(std::string_view key, std::string_view value) override;
    [[nodiscard]] std::string GetFcmTokeForVantorelAnalytic() override { return {}; }
    void FirebaseAdRevenue(std::string_view, double, std::string_view, std::string_view) override {}

    /// The crash-report keys set so far (kept in memory; the desktop has no crash reporter).
    [[nodiscard]] const std::map<std::string, std::string, std::less<>>& CrashKeys() const {
        return crashKeys;
    }
    [[nodiscard]] std::filesystem::path LogFile() const;

private:
    Settings settings;
    MessageHandler messageHandler;
    std::string sessionId;
    std::int64_t startTimestamp = 0;
    std::map<std::string, std::string, std::less<>> crashKeys;
    bool warnedAboutLog = false;
};

}  // namespace device
