/*
 * Builds the parts of one kit, hands them out and takes them down in a fixed order. Live kits
 * register in a shared list, whose newest entry Current returns.
 */
#include "publisher/core/vantorel_kit.h"

#include <algorithm>
#include <vector>

#include "publisher/core/gdpr_manager.h"
#include "publisher/core/vantorel_ads_port.h"
#include "publisher/core/vantorel_attribution.h"
#include "publisher/core/vantorel_debug.h"
#include "publisher/core/vantorel_localization.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/core/vantorel_offline_manager.h"
#include "publisher/core/vantorel_platform_manager.h"
#include "publisher/core/vantorel_remote_config.h"
#include "publisher/core/vantorel_server_manager.h"

namespace VantorelSpace {
namespace {

/// Live kits, oldest first: the static entry points reach the newest.
std::vector<VantorelKit*>& LiveKits() {
    // A function-local static is built on first use, so the list exists even for a call made
    // during static initialisation.
    static std::vector<VantorelKit*> kits;
    return kits;
}

}  // namespace

// Each part receives the kit while later parts are still null, so a part's constructor must not
// reach for them through the accessors.
VantorelKit::VantorelKit(engine::Engine& e, VantorelSettings s, VantorelDevices d)
    : engine(e), settings(std::move(s)), devices(d), noAds(std::make_unique<VantorelAdsPort>()) {
    localization = std::make_unique<VantorelLocalization>(*this);
    remoteConfig = std::make_unique<VantorelRemoteConfig>(*this);
    platform = std::make_unique<VantorelPlatformManager>(*this);
    server = std::make_unique<VantorelServerManager>(*this);
    offline = std::make_unique<VantorelOfflineManager>(*this);
    debug = std::make_unique<VantorelDebug>(*this);
    attribution = std::make_unique<VantorelAttribution>(*this);
    gdpr = std::make_unique<GdprManager>(*this);
    manager = std::make_unique<VantorelManager>(*this);
    // Registered last, so Current does not return a half-built kit; the destructor removes the kit
    // before it ends the first part.
    LiveKits().push_back(this);
}

VantorelKit::~VantorelKit() {
    std::erase(LiveKits(), this);
    // The manager first: it detaches the component and the native plugin's messages.
    manager.reset();
    attribution.reset();
    gdpr.reset();
    debug.reset();
}

VantorelKit* VantorelKit::Current() {
    auto& kits = LiveKits();
    return kits.empty() ? nullptr : kits.back();
}

VantorelAdsPort& VantorelKit::Ads() const {
    // The plugged wrapper is not owned. Callers need no null check, since noAds stands in.
    return ads ? *ads : *noAds;
}

void VantorelKit::SetAds(VantorelAdsPort* value) {
    ads = value;
}

}  // namespace VantorelSpace
