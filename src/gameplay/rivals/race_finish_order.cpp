/*
 * Keeps arrivals in a list whose order is the ranking, so a place is an index plus one.
 */
#include "gameplay/rivals/race_finish_order.h"

namespace Lumiro {

std::optional<int> RaceFinishOrder::Enter(ParticipantId id, std::string displayName, double finishTime) {
    if (HasFinished(id)) return std::nullopt;
    // Arrival order alone decides the place; finishTime is stored but not compared.
    entries.push_back({id, std::move(displayName), finishTime});
    return static_cast<int>(entries.size());
}

bool RaceFinishOrder::HasFinished(ParticipantId id) const {
    return PlaceOf(id).has_value();
}

std::optional<int> RaceFinishOrder::PlaceOf(ParticipantId id) const {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].id == id) return static_cast<int>(i + 1);
    return std::nullopt;
}

}  // namespace Lumiro
