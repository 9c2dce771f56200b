#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "publisher/core/remote_game_config.h"
#include "publisher/core/vantorel_config.h"

/// A read-only view of the kit's identifiers, each read live; empty until the start-up has filled it.
class VantorelInfo {
public:
    [[nodiscard]] std::string gameId() const;
    [[nodiscard]] std::string deviceId() const;
    [[nodiscard]] std::string deviceIDFA() const;
    [[nodiscard]] std::string sessionId() const;
    [[nodiscard]] std::string deviceOS() const;
    [[nodiscard]] std::string deviceModel() const;
    [[nodiscard]] std::string gameVersion() const;
    [[nodiscard]] std::string country() const;
    [[nodiscard]] std::string countryCode() const;
    [[nodiscard]] std::string liveVersion() const;
};

/// The one door from the game to the publisher kit: progress events, ads, the kit's state and a few
/// services. It keeps no state: every call goes to the current kit (VantorelSpace::VantorelKit, owned
/// by the app). Any call is safe at any time: before the kit is ready events are dropped (the no-ads
/// events wait for it), and without a kit there are no ads and callbacks run at once with "no ad".
/// Main thread only.
class Vantorel {
public:
    Vantorel() = delete;

    // --- state --------------------------------------------------------------------------------------------
    [[nodiscard]] static bool initialized();
    [[nodiscard]] static std::string appVersion();
    /// The game's part of the remote document; every field at its default before one is applied.
    [[nodiscard]] static const RemoteGameConfig& remoteConfig();
    [[nodiscard]] static bool debug();
    [[nodiscard]] static bool noAds();
    [[nodiscard]] static std::string NimbravaSchema();
    [[nodiscard]] static std::string NimbravaHost();
    [[nodiscard]] static std::string NimbravaPort();
    [[nodiscard]] static std::string NimbravaKey();
    [[nodiscard]] static VantorelInfo info() { return {}; }

    // --- start and progress events ----------------------------------------------------------------------
    static void Init();
    /// A custom event with the stored level and stage; dropped under `events_disable_custom`.
    static void SendEvent(std::string_view eventName, std::string_view context);
    static void SendEvent(std::string_view eventName, int level, int stage, std::string_view context);
    static void SendEventPromoShow(std::string_view promoTargetAppName, std::string_view placement);
    static void SendEventPromoClick(std::string_view promoTargetAppName, std::string_view placement);
    static void LevelStart(int level, std::string_view context);
    static void LevelComplete(int level, std::string_view context);
    static void LevelFail(int level, std::string_view context);
    static void StageStart(int level, int stage, std::string_view context);
    static void StageComplete(int level, int stage, std::string_view context);
    static void StageFail(int level, int stage, std::string_view context);
    static void SoftIncome(int amount, int total, std::string_view place);
    static void SoftOutcome(int amount, int total, std::string_view place);
    static void HardIncome(int amount, int total, std::string_view place);
    static void HardOutcome(int amount, int total, std::string_view place);
    static void ProgressionStart(std::string_view world, std::string_view stage, int seq);
    static void ProgressionCompleted(std::string_view world, std::string_view stage, int seq, int duration);
    static void ProgressionFailed(std::string_view world, std::string_view stage, int seq);

    // --- ads ----------------------------------------------------------------------------------------------
    static void NoAds();
    static void DisableNoAds();
    static void ShowBanner();
    static void HideBanner();
    static void StopBannerAutoRefresh();
    static void StartBannerAutoRefresh();
    /// True when an ad starts. With no-ads: false and nothing shown.
    static bool ShowInterstitial(std::string_view placement);
    /// `onInterstitialCallback` runs exactly once: when the ad closes, or at once when none starts.
    static bool ShowInterstitial(std::string_view placement, std::function<void()> onInterstitialCallback);
    [[nodiscard]] static bool InterstitialAvailable(std::string_view placement);
    /// Independent of no-ads.
    [[nodiscard]] static bool RewardedAvailable(std::string_view placement);
    /// Sends "rew_pre" when a rewarded ad is available, else "rew_nofill".
    static void RewardedButtonActive(std::string_view placement);
    /// `onRewardedCallback` runs exactly once, with whether the reward was earned.
    static void ShowRewarded(std::string_view placement, std::function<void(bool)> onRewardedCallback);

    // --- services -----------------------------------------------------------------------------------------
    /// The server's Unix time in seconds, or -1. Blocks the caller up to 3 s.
    [[nodiscard]] static int GetServerTime();
    static void ShowRatePopup();
    static void ShowGDPRPopup();
    /// Once per run: "game_start" with the load time and the start counter.
    static void LogGameLoadTime();
    static void CrashReportCustomKey(std::string_view key, std::string_view value);
    static void LogException(std::string_view exception, std::string_view stackTrace);

    /// The contexts of the currency and progression events, values escaped for JSON.
    [[nodiscard]] static std::string CurrencyContext(int amount, int total, std::string_view place);
    [[nodiscard]] static std::string ProgressionContext(std::string_view world, std::string_view stage,
                                                        int seq);
    [[nodiscard]] static std::string PromoContext(std::string_view promoTargetAppName);
};
