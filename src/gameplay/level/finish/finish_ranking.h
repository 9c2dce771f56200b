#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/utilities/text_format_utilities.h"

namespace Lumiro {

/// Who crossed the line: the player, or one rival by its identity. Names are only what is shown, so a
/// rival that carries the player's nickname is still another participant.
struct FinishParticipant {
    bool isPlayer = false;
    std::uint64_t rivalId = 0;  ///< The rival's identity (unused for the player).

    static FinishParticipant Player() { return {true, 0}; }
    static FinishParticipant Rival(std::uint64_t id) { return {false, id}; }
    friend bool operator==(const FinishParticipant&, const FinishParticipant&) = default;
};

/// The order of arrival at one finish zone: each participant is entered once, and its position in the
/// list is its place minus one. Lives with its zone.
class FinishRanking {
public:
    struct Entry {
        FinishParticipant participant;
        std::string displayName;
        Utilities::TimeSpan finishTime{};
    };

    /// Enters the participant and answers its place (1 for the first); nothing when it was already in.
    std::optional<int> TryEnter(FinishParticipant participant, std::string displayName, Utilities::TimeSpan time);
    [[nodiscard]] bool Contains(FinishParticipant participant) const;
    [[nodiscard]] const std::vector<Entry>& Entries() const { return finishedParticipants; }
    [[nodiscard]] int Count() const { return static_cast<int>(finishedParticipants.size()); }

private:
    std::vector<Entry> finishedParticipants;
};

}  // namespace Lumiro
