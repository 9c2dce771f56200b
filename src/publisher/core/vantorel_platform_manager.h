#pragma once

#include <string_view>

namespace VantorelSpace {

class VantorelKit;

/// The one way every analytics event goes: the record is built and handed to the native plugin's
/// "SendEvent". The kit has no analytics network code of its own.
class VantorelPlatformManager {
public:
    explicit VantorelPlatformManager(VantorelKit& kit) : kit(kit) {}

    /// Drops the event while the kit is not ready, for an empty name, or under `events_disable_all`;
    /// else builds the record, calls the native plugin, and with the remote debug flag logs
    /// "[Vantorel] Event: NAME, Context: RECORD". A revenue of -1 or less is written as 0. The
    /// native plugin's failure reaches the caller.
    void SendEvent(std::string_view eventName, int level, int stage, std::string_view context,
                   std::string_view fps, std::string_view placement, std::string_view networkName,
                   std::string_view networkPlacementID, double revenue, bool batchMode);

private:
    VantorelKit& kit;
};

}  // namespace VantorelSpace
