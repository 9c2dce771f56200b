#pragma once

#include <cstdint>

namespace Lumiro {

/// Who took part in a race, told apart by identity rather than by the name shown: names may repeat
/// (a rival may carry the player's name), identities never do. The player is Player(); each rival gets
/// its own from the creator that made it.
struct ParticipantId {
    std::uint64_t value = 0;

    [[nodiscard]] static constexpr ParticipantId Player() { return {0}; }
    [[nodiscard]] constexpr bool IsPlayer() const { return value == 0; }
    friend constexpr bool operator==(ParticipantId, ParticipantId) = default;
    friend constexpr auto operator<=>(ParticipantId, ParticipantId) = default;
};

}  // namespace Lumiro
