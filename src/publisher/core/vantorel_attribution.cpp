/*
 * Once the kit is ready, starts the attribution SDK, waits, asks it where the install came from
 * and passes a changed answer on. Init creates a persistent object whose routine host runs
 * AttributionRoutine, which in turn starts AttributionWait. The answer goes to ReportAttribution,
 * which stores the names through the manager, sends the events and updates the ad timings. The SDK
 * answers through callbacks, so each callback first checks a watch on the life token that the
 * destructor ends.
 */
#include "publisher/core/vantorel_attribution.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "publisher/core/json_text.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/core/vantorel_manager_component.h"
#include "publisher/core/vantorel_remote_config.h"

namespace VantorelSpace {
namespace {

// Writes a JSON number that always reads as a floating-point one: 3 becomes "3.0", while "0.25"
// and "1e+20" stay as they are. JSON has no NaN or infinity, so these become "0.0".
std::string Number(double value) {
    if (!std::isfinite(value)) return "0.0";
    std::string text = fmt::format("{}", value);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

std::string AttributionRawData::ToJson() const {
    // QuoteForJson supplies the quotes around each text, so the format has none; the doubled
    // braces print as single ones.
    return fmt::format(
        "{{\"adid\":{},\"network\":{},\"adgroup\":{},\"campaign\":{},\"creative\":{},\"clickLabel\":{},"
        "\"trackerName\":{},\"trackerToken\":{},\"costType\":{},\"costAmount\":{},\"costCurrency\":{},"
        "\"fbInstallReferrer\":{},\"tryCount\":{}}}",
        QuoteForJson(adid), QuoteForJson(network), QuoteForJson(adgroup), QuoteForJson(campaign),
        QuoteForJson(creative), QuoteForJson(clickLabel), QuoteForJson(trackerName),
        QuoteForJson(trackerToken), QuoteForJson(costType), Number(costAmount), QuoteForJson(costCurrency),
        QuoteForJson(fbInstallReferrer), tryCount);
}

VantorelAttribution::~VantorelAttribution() {
    // Ended first, so that an SDK answer arriving from here on returns before it touches this
    // object. The routines use this object too and stop before their host is destroyed.
    life.End();
    if (auto* host = attributionInstance.Get()) host->StopRoutines();
    if (auto* o = object.Get()) o->Destroy();
}

void VantorelAttribution::Init() {
    if (object) return;
    engine::Object& o = kit.GetEngine().GetWorld().PersistentScene().CreateObject("[VantorelAttribution]");
    object = &o;
    attributionInstance = &o.Add<VantorelRoutineHost>();
    attributionInstance->StartRoutine(AttributionRoutine(), "attribution");
}

engine::Task<> VantorelAttribution::AttributionRoutine() {
    VantorelManager& manager = kit.Manager();
    // StartupRoutine calls Init before it sets `initialized`, so this wait lets the rest of the
    // start-up finish. Only then are appVersion and deviceId read.
    auto ready = engine::WaitUntil([&manager] { return manager.initialized; });
    co_await ready;

    device::AttributionSdk& sdk = kit.Devices().attribution;
    const std::string appId = kit.RemoteConfig().gameSettings.adjust_id;
    sdk.AddGlobalCallbackParameter("app_version", manager.appVersion);
    manager.SendEvent("attribution_start", appId);
    device::AttributionStart start;
    start.appToken = appId;
    start.externalDeviceId = manager.deviceId;
    sdk.Start(start);
    engine::LifeWatch alive = life.Watch();
    // An empty id leaves externalDeviceId as the preferences gave it. The wait below starts
    // whether or not this answer has come.
    sdk.GetAdid([this, alive](const std::string& adid) {
        if (!alive.Alive()) return;
        if (adid.empty())
            engine::Log::Warning("[Vantorel Adjust] Failed to retrieve Adjust Adid: Adid is null or empty.");
        else
            kit.Manager().externalDeviceId = adid;
    });
    attributionInstance->StartRoutine(AttributionWait(), "attribution wait");
}

engine::Task<> VantorelAttribution::AttributionWait() {
    auto wait = engine::RealSeconds(AttributionWaitSeconds);
    co_await wait;
    engine::LifeWatch alive = life.Watch();
    kit.Devices().attribution.GetAttribution(
        [this, alive](const std::optional<device::AttributionAnswer>& answer) {
            if (!alive.Alive()) return;
            if (!answer) {
                engine::Log::Warning("Adjust attribution is null.");
                return;
            }
            engine::Log::Info("Adjust attribution retrieved: {}", answer->network);
            // SendAttribution stores the network as the source when there is no referrer. If a
            // later run gets the same network again, nothing is reported and ReportAttribution
            // does not touch the timings.
            if (answer->network != kit.Manager().source) ReportAttribution(*answer, 0);
        });
}

void VantorelAttribution::ReportAttribution(const device::AttributionAnswer& answer, int tryCount) {
    VantorelManager& manager = kit.Manager();
    std::string source = answer.network, campaign = answer.campaign, creative = answer.creative;
    // A referrer that parses to an object replaces all three names, not just those it holds: with
    // only the platform "unknown" in it, the source becomes "fb_unknown" and campaign and creative
    // take the empty default.
    if (!answer.fbInstallReferrer.empty()) {
        auto referrer = engine::ParseJson(answer.fbInstallReferrer);
        if (referrer && referrer->is_object()) {
            source = engine::GetString(*referrer, "fb_install_referrer_publisher_platform", "");
            if (source == "unknown") source = "fb_unknown";
            campaign = engine::GetString(*referrer, "fb_install_referrer_campaign_group_name", "");
            creative = engine::GetString(*referrer, "fb_install_referrer_adgroup_name", "");
        } else {
            engine::Log::Warning(
                "[Vantorel Adjust] the install referrer is not a JSON object; the network is used");
        }
    }
    manager.SendAttribution(source, campaign, creative, answer.trackerToken, manager.externalDeviceId,
                            answer.adgroup);

    AttributionRawData raw;
    raw.adid = manager.externalDeviceId;
    raw.network = answer.network;
    raw.adgroup = answer.adgroup;
    raw.campaign = answer.campaign;
    raw.creative = answer.creative;
    raw.clickLabel = answer.clickLabel;
    raw.trackerName = answer.trackerName;
    raw.trackerToken = answer.trackerToken;
    raw.costType = answer.costType;
    // An answer without a cost is reported as 0.0. The record keeps the SDK's own network,
    // campaign and creative, not the names taken from the referrer.
    raw.costAmount = answer.costAmount.value_or(0.0);
    raw.costCurrency = answer.costCurrency;
    raw.fbInstallReferrer = answer.fbInstallReferrer;
    raw.tryCount = tryCount;
    manager.SendEvent("conversion_data", raw.ToJson());

    VantorelRemoteConfig& remote = kit.RemoteConfig();
    // The timings follow the SDK's campaign, not the referrer's. The status is read after this
    // update, so the event describes the new state.
    remote.UpdateCampaignTimeSettings(remote.adsConfig.additional_time_settings, answer.campaign);
    manager.SendEventAfterInit("ads_timing_config", remote.statusOfAdsTimeConfig);
}

}  // namespace VantorelSpace
