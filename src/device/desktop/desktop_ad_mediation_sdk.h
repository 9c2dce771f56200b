#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "device/ad_mediation_sdk.h"

namespace device {

/// The ad mediation SDK on the desktop: it starts and has nothing to deliver. It mediates no network,
/// so every load fails with "no fill" (the kit then falls back to its own cross-promotion ads), no ad
/// is ever ready, and no revenue is ever paid. Its answers wait for the next DeliverCallbacks, as a
/// phone's SDK answers later on the main thread.
class DesktopAdMediationSdk final : public AdMediationSdk {
public:
    static constexpr const char* NoFillText = "No fill: this desktop build mediates no ad networks";

    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void InitializeSdk() override;
    [[nodiscard]] bool IsInitialized() override { return initialized; }
    void SetVerboseLogging(bool enabled) override { verbose = enabled; }
    void ShowMediationDebugger() override;
    [[nodiscard]] std::vector<MediatedNetwork> AvailableMediatedNetworks() override { return {}; }
    [[nodiscard]] bool IsTablet() override { return false; }

    bool ShowConsentFlowIfInRegion() override { return false; }
    void SetHasUserConsent(bool consent) override { userConsent = consent; }

    void LoadAd(AdFormat format, const std::string& adUnit) override;
    [[nodiscard]] bool IsAdReady(AdFormat, const std::string&) override { return false; }
    void ShowAd(AdFormat format, const std::string& adUnit, const std::string& placement) override;
    void SetLocalExtraParameter(AdFormat, const std::string&, const std::string&, std::any) override {}

    void CreateBanner(const std::string& adUnit, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string&, AdColor) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void StartBannerAutoRefresh(const std::string&) override {}
    void StopBannerAutoRefresh(const std::string&) override {}

    void DeliverCallbacks() override;

    [[nodiscard]] bool HasUserConsent() const { return userConsent; }

private:
    void Later(std::function<void()> answer) { pending.push_back(std::move(answer)); }
    [[nodiscard]] static AdErrorInfo NoFill();

    std::vector<std::function<void()>> pending;
    std::set<std::string> banners;
    std::string sdkKey;
    bool started = false;
    bool initialized = false;
    bool verbose = true;
    bool userConsent = false;
};

}  // namespace device
