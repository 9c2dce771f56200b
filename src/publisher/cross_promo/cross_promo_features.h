#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/signal.h"
#include "engine/scene/handle.h"

namespace device {
class Packages;
class Platform;
class Videos;
class WebViews;
}  // namespace device
namespace Korrin::VantorelExternals::CrossPromoAds {
class CrossPromoAdsManager;
}
namespace Korrin::VantorelExternals::CrossPromo {
class CrossPromoEvents;
class CrossPromoManager;
}  // namespace Korrin::VantorelExternals::CrossPromo
namespace Korrin::VantorelExternals::Discord {
class DiscordEvents;
class DiscordManager;
}  // namespace Korrin::VantorelExternals::Discord

namespace VantorelSpace {

class CrossPromoDeveloperKeys;
class VantorelKit;
class VantorelAds;
class CrossPromoAdsPort;

/// What the cross-promotion features need of the device. They must outlive the features.
struct CrossPromoDevices {
    device::WebViews& webViews;
    device::Videos& videos;
    device::Packages& packages;
    device::Platform& platform;
};

struct CrossPromoSettings {
    std::filesystem::path adsContent;     ///< The ads' configuration and promoted apps (JSON).
    std::filesystem::path windowContent;  ///< The window's promoted apps (JSON); empty: no window.
    std::filesystem::path assetFolder;    ///< Holds the packaged "CrossPromoAds", "CrossPromo" and art.
    std::filesystem::path cacheFolder;    ///< Receives the pages and creatives the web view reads.
    std::filesystem::path dataFolder;     ///< Holds the offers' save files.
    std::string productName = "Lumiro";
    /// Whether the player's saved data has loaded (a reward credited earlier would be lost).
    std::function<bool()> playerDataReady = [] { return true; };
    /// Credits gems to the player (the offers' rewards).
    std::function<void(int gems)> creditGems;
    bool developer = false;  ///< Adds the developer keys (CrossPromoDeveloperKeys).
    /// Scenes in which the cross-promotion banner may show: never in a race, whoever asks.
    std::vector<std::string> bannerScenes{"MainMenu"};
};

/// The publisher kit's cross-promotion: the ads in a web view (the ads wrapper's fallback, plugged into
/// it for the features' life), the remotely switched cross-promotion window with its menu tile, and the
/// community-server offer with its window. It holds their state, which the static facades reach as the newest
/// live one, and starts them once the first scene has loaded.
///
/// The app makes it after the kit and the ads wrapper and ends it before them; ending it unplugs the
/// ads and destroys the features' objects.
class CrossPromoFeatures {
public:
    CrossPromoFeatures(VantorelKit& kit, VantorelAds& ads, CrossPromoDevices devices,
                       CrossPromoSettings settings);
    ~CrossPromoFeatures();
    CrossPromoFeatures(const CrossPromoFeatures&) = delete;
    CrossPromoFeatures& operator=(const CrossPromoFeatures&) = delete;

    /// The newest live one, or null.
    [[nodiscard]] static CrossPromoFeatures* Current();

    /// The run-on-load hooks. Runs by itself when the world's first scene has loaded after
    /// construction; later calls do nothing.
    void OnFirstSceneLoaded();

    /// The ads' manager once the hooks have run (null before, or when the ads' content is unusable).
    [[nodiscard]] Korrin::VantorelExternals::CrossPromoAds::CrossPromoAdsManager* AdsManager() const {
        return adsManager.Get();
    }
    [[nodiscard]] Korrin::VantorelExternals::CrossPromo::CrossPromoManager* WindowManager() const {
        return windowManager.Get();
    }
    [[nodiscard]] Korrin::VantorelExternals::Discord::DiscordManager* CommunityOffer() const {
        return discordManager.Get();
    }
    /// Whether the cross-promotion banner may show now: a banner scene is active and no-ads is off.
    [[nodiscard]] bool BannerAllowed() const;
    [[nodiscard]] VantorelKit& Kit() const { return kit; }
    [[nodiscard]] VantorelAds& Ads() const { return ads; }
    [[nodiscard]] const CrossPromoDevices& Devices() const { return devices; }
    [[nodiscard]] const CrossPromoSettings& Settings() const { return settings; }
    [[nodiscard]] engine::LifeWatch Watch() const { return life.Watch(); }

private:
    void StartWindow();
    void StartDiscord();

    VantorelKit& kit;
    VantorelAds& ads;
    CrossPromoDevices devices;
    CrossPromoSettings settings;
    std::unique_ptr<CrossPromoAdsPort> port;
    engine::Handle<Korrin::VantorelExternals::CrossPromoAds::CrossPromoAdsManager> adsManager;
    engine::Handle<CrossPromoDeveloperKeys> developerKeys;
    std::unique_ptr<Korrin::VantorelExternals::CrossPromo::CrossPromoEvents> crossPromoEvents;
    engine::Handle<Korrin::VantorelExternals::CrossPromo::CrossPromoManager> windowManager;
    std::unique_ptr<Korrin::VantorelExternals::Discord::DiscordEvents> discordEvents;
    engine::Handle<Korrin::VantorelExternals::Discord::DiscordManager> discordManager;
    bool hooksRun = false;
    engine::LifeToken life;
    engine::ScopedConnection sceneLoaded, bannerScene;
};

}  // namespace VantorelSpace
