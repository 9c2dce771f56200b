#pragma once

#include <optional>
#include <string>

#include "device/attribution_sdk.h"
#include "engine/core/lifetime.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"

namespace engine {
class Object;
}

namespace VantorelSpace {

class VantorelKit;
class VantorelRoutineHost;

/// The record of the event "conversion_data"; keys are the field names in this order.
struct AttributionRawData {
    std::string adid, network, adgroup, campaign, creative, clickLabel, trackerName, trackerToken, costType;
    double costAmount = 0.0;
    std::string costCurrency, fbInstallReferrer;
    int tryCount = 0;
    [[nodiscard]] std::string ToJson() const;
};

/// Attribution: when the remote document names an attribution app id, starts the attribution SDK once
/// the kit is ready, asks it once (after 5 s) where the install came from, reports and stores the
/// answer and applies the campaign's ad timings.
class VantorelAttribution {
public:
    static constexpr float AttributionWaitSeconds = 5.f;

    explicit VantorelAttribution(VantorelKit& kit) : kit(kit) {}
    ~VantorelAttribution();

    engine::Handle<VantorelRoutineHost> attributionInstance;

    /// Once per run: makes "[VantorelAttribution]" and starts its routine.
    void Init();
    /// Reports one answer of the SDK (values, "conversion_data", campaign timings, "ads_timing_config").
    void ReportAttribution(const device::AttributionAnswer& answer, int tryCount);

private:
    engine::Task<> AttributionRoutine();
    engine::Task<> AttributionWait();
    VantorelKit& kit;
    engine::Handle<engine::Object> object;
    engine::LifeToken life;  ///< The SDK's late answers check it: none reaches an ended kit.
};

}  // namespace VantorelSpace
