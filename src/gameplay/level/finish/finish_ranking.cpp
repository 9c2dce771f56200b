/*
 * Keeps the arrival list free of duplicates by searching it for the identity before each
 * insertion.
 */
#include "gameplay/level/finish/finish_ranking.h"

namespace Lumiro {

bool FinishRanking::Contains(ParticipantId participant) const {
    for (const auto& entry : finishedParticipants)
        if (entry.participant == participant) return true;
    return false;
}

std::optional<int> FinishRanking::TryEnter(ParticipantId participant, std::string displayName,
                                           Utilities::TimeSpan time) {
    if (Contains(participant)) return std::nullopt;
    finishedParticipants.push_back({participant, std::move(displayName), time});
    // Counted after the push, so the first arrival gets 1 and the third gets 3.
    return Count();
}

}  // namespace Lumiro
