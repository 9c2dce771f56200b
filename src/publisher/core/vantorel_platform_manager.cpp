/*
 * Gathers one event record from the caller's arguments, the manager's device and campaign values,
 * the settings and the preferences, turns it into JSON and passes it to the native plugin. All of
 * it is read at the moment of the call and nothing is kept for the next one.
 */
#include "publisher/core/vantorel_platform_manager.h"

#include "device/native_plugin.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/storage/preferences.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/core/vantorel_remote_config.h"
#include "publisher/core/vantorel_send_event_json.h"

namespace VantorelSpace {

void VantorelPlatformManager::SendEvent(std::string_view eventName, int level, int stage,
                                        std::string_view context, std::string_view fps,
                                        std::string_view placement, std::string_view networkName,
                                        std::string_view networkPlacementID, double revenue, bool batchMode) {
    const VantorelManager& m = kit.Manager();
    const VantorelRemoteConfig& remote = kit.RemoteConfig();
    // A dropped event leaves no log line, even with the debug flag on. The remote flag can change
    // whenever a document is applied.
    if (!m.initialized || eventName.empty() || remote.gameInternalSettings.events_disable_all) return;

    VantorelSendEventJson record;
    record.level = level;
    record.stage = stage;
    record.context = VantorelSendEventJson::TruncateContext(context);
    record.app_ver = m.appVersion;
    record.device = m.device;
    record.device_id = m.deviceId;
    record.device_idfa = m.deviceIDFA;
    record.device_os = m.deviceOS;
    record.source = m.source;
    record.campaign = m.campaign;
    record.creative = m.creative;
    record.tracker = m.tracker;
    record.external_device_id = m.externalDeviceId;
    record.source_app_id = m.sourceAppId;
    record.placement = placement;
    record.ad_network = networkName;
    record.network_placement_id = networkPlacementID;
    record.init_app_ver = m.firstGameInstallAppVersion;
    record.init_ts = m.firstGameInstallTime;
    record.bundle_id = kit.Settings().bundleId;
    record.play_time = kit.GetEngine().GetPreferences().GetInt("vantorel_play_time");
    // -1 and NaN both become 0, while -0.5 passes unchanged because it is greater than -1.
    record.revenue = revenue > -1.0 ? revenue : 0.0;
    record.install_store = m.installStore;
    record.batch_mode = batchMode;
    std::string json = record.ToJson();

    // The frame rate text travels beside the record, as an argument of its own.
    kit.Devices().native.SendEvent(eventName, json, fps);
    // Logged after the native call, so an exception from the plugin leaves no line here.
    if (remote.debug) engine::Log::Info("[Vantorel] Event: {}, Context: {}", eventName, json);
}

}  // namespace VantorelSpace
