#pragma once

#include <filesystem>
#include <memory>
#include <string>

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
    std::filesystem::path adsContent;   ///< The ads' configuration and promoted apps (JSON).
    std::filesystem::path assetFolder;  ///< Holds the packaged "CrossPromoAds" folder.
    std::filesystem::path cacheFolder;  ///< Receives the pages and creatives the web view reads.
    std::string productName = "Lumiro";
    bool developer = false;  ///< Adds the developer keys (CrossPromoDeveloperKeys).
};

/// The publisher kit's cross-promotion: the ads in a web view (the ads wrapper's fallback, plugged into
/// it for the features' life). It holds their state, which the static facades reach as the newest live
/// one, and starts them once the first scene has loaded.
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
    [[nodiscard]] VantorelKit& Kit() const { return kit; }
    [[nodiscard]] const CrossPromoDevices& Devices() const { return devices; }
    [[nodiscard]] const CrossPromoSettings& Settings() const { return settings; }
    [[nodiscard]] engine::LifeWatch Watch() const { return life.Watch(); }

private:
    VantorelKit& kit;
    VantorelAds& ads;
    CrossPromoDevices devices;
    CrossPromoSettings settings;
    std::unique_ptr<CrossPromoAdsPort> port;
    engine::Handle<Korrin::VantorelExternals::CrossPromoAds::CrossPromoAdsManager> adsManager;
    engine::Handle<CrossPromoDeveloperKeys> developerKeys;
    bool hooksRun = false;
    engine::LifeToken life;
    engine::ScopedConnection sceneLoaded;
};

}  // namespace VantorelSpace
