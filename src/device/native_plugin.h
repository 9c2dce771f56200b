#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace device {

/// The publisher's native plugin as the publisher kit calls it: the kit's start, sessions, the analytics
/// sink, the consent dialog, the advertising identifier, the rating dialog, push messaging and crash keys.
/// A phone supplies the publisher's; the desktop has DesktopNativePlugin. Main thread only.
///
/// A call that fails throws (a std::exception naming the reason); the kit catches what it must. The
/// plugin answers some calls later with a message by method name ("GooleCMPCallback" with the status
/// "Done"), delivered to the handler the kit sets, on the main thread, possibly from inside the call.
class NativePlugin {
public:
    using MessageHandler = std::function<void(std::string_view method, std::string_view argument)>;

    virtual ~NativePlugin() = default;

    /// Where the plugin's messages go; an empty handler drops them.
    virtual void SetMessageHandler(MessageHandler handler) = 0;

    // --- the kit's own class --------------------------------------------------------------------------
    /// Starts (or restarts, for a new session) the plugin with the kit's app token and the game's id.
    virtual void Init(std::string_view appToken, std::string_view gameId) = 0;
    /// The session of the last Init.
    [[nodiscard]] virtual std::string GetSessionId() = 0;
    /// The store that installed the app ("desktop" here).
    [[nodiscard]] virtual std::string GetInstallStore() = 0;
    /// One analytics event: its name, the record as one JSON object text, and the frame-rate list
    /// ("[58,60,59]") for the heartbeat, empty for every other event.
    virtual void SendEvent(std::string_view eventName, std::string_view recordJson, std::string_view fps) = 0;
    /// The store's rating dialog.
    virtual void ShowRatePopup() = 0;
    /// The platform's consent dialog; the answer is the message "GooleCMPCallback" with the status.
    virtual void ShowGoogleCMPPopup() = 0;
    /// Starts the social SDK.
    virtual void InitializeFB() = 0;
    /// Starts finding the advertising identifier; CheckIdfa is true until it is known.
    virtual void DetermineAdvertisingInfo() = 0;
    [[nodiscard]] virtual bool CheckIdfa() = 0;
    /// "00000000-0000-0000-0000-000000000000" when the user allows no tracking.
    [[nodiscard]] virtual std::string Idfa() = 0;

    // --- the activity ---------------------------------------------------------------------------------
    /// UTC Unix seconds at which the app's process started.
    [[nodiscard]] virtual std::int64_t GetApplicationStartTimestamp() = 0;

    // --- push messaging and crash reports -------------------------------------------------------------
    virtual void FirebaseNotifications() = 0;
    virtual void FirebaseLevelEnd(int level) = 0;
    virtual void CrashlyticsCustomKey(std::string_view key, std::string_view value) = 0;
    /// The push token; empty when there is none.
    [[nodiscard]] virtual std::string GetFcmTokeForVantorelAnalytic() = 0;
    /// One paid ad impression: the ad format ("interstitial"), revenue in USD, network and ad unit.
    virtual void FirebaseAdRevenue(std::string_view adFormat, double revenue, std::string_view networkName,
                                   std::string_view adUnitId) = 0;
};

}  // namespace device
