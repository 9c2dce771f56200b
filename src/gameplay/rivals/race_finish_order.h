#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay/rivals/participant_id.h"

namespace Lumiro {

/// The order in which the player and the rivals reach a finish: each participant is entered once,
/// told apart by identity, so a rival that carries the player's name neither blocks the player's
/// finish nor takes its place. Display names are kept as they are, for the podium.
class RaceFinishOrder {
public:
    struct Entry {
        ParticipantId id;
        std::string displayName;
        double finishTime = 0.0;  ///< Seconds on the level's stopwatch.
    };

    /// Enters a participant that has just arrived; answers its place (1 for the first), or nothing
    /// when it had arrived before (a second touch of the finish).
    std::optional<int> Enter(ParticipantId id, std::string displayName, double finishTime);
    [[nodiscard]] bool HasFinished(ParticipantId id) const;
    /// The place of a participant that has finished.
    [[nodiscard]] std::optional<int> PlaceOf(ParticipantId id) const;
    [[nodiscard]] const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

}  // namespace Lumiro
