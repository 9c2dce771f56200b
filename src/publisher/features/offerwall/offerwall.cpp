/*
 * Turns a finished level into at most one attribution event by looking the level up in a list of
 * "level:token" texts from the remote configuration. The lookup is separate from the sending and
 * takes its list as an argument, so it needs no kit.
 */
#include "publisher/features/offerwall/offerwall.h"

#include <string_view>

#include "device/attribution_sdk.h"
#include "engine/core/log.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/features/whole_number.h"

namespace Korrin::VantorelExternals::Offerwall {

void Offerwall::SendProgressionAttributionEvent(int level) {
    VantorelSpace::VantorelKit* kit = VantorelSpace::VantorelKit::Current();
    if (!kit) return;
    std::optional<std::string> token =
        GetEventIdFromLevel(level, kit->Manager().remoteConfig.OfferwallProgressionData);
    if (token && !token->empty()) SendAttributionEvent(*token);
}

std::optional<std::string> Offerwall::GetEventIdFromLevel(
    int level, const std::optional<std::vector<std::string>>& offerwallLevelTokens) {
    if (!offerwallLevelTokens || offerwallLevelTokens->empty()) return std::nullopt;
    for (const std::string& entry : *offerwallLevelTokens) {
        const std::size_t colon = entry.find(':');
        // Accepts entries with exactly one colon: "5:abc" gives level 5 and token "abc", while "5"
        // and "5:a:b" are passed over.
        if (colon == std::string::npos || entry.find(':', colon + 1) != std::string::npos) continue;
        std::optional<int> entryLevel =
            VantorelSpace::ParseWholeNumber(std::string_view(entry).substr(0, colon));
        if (!entryLevel) continue;  // A malformed entry is skipped.
        // The first match ends the search, even with an empty token; later entries for the same
        // level are not consulted.
        if (*entryLevel == level) return entry.substr(colon + 1);
    }
    return std::string();
}

void Offerwall::SendAttributionEvent(const std::string& token) {
    VantorelSpace::VantorelKit* kit = VantorelSpace::VantorelKit::Current();
    if (!kit) return;
    kit->Devices().attribution.TrackEvent(token, {});
    engine::Log::Info("Offerwall: SendAdjustEvent: {}", token);
}

}  // namespace Korrin::VantorelExternals::Offerwall
