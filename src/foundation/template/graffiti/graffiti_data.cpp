/*
 * Matches a catalogue item against the player's equipped graffiti id.
 */
#include "foundation/template/graffiti/graffiti_data.h"

#include "foundation/template/repository/player_equipped_items_accessor.h"

namespace Lumiro::Graffiti {

bool GraffitiData::IsEquippedGraffiti(const Corvel::Repository::PlayerEquippedItemsAccessor* accessor) const {
    if (!accessor) return false;
    const auto& equipped = accessor->Graffiti();
    // The presence test comes first so that an unset choice is not dereferenced.
    return equipped && *equipped == Guid;
}

}  // namespace Lumiro::Graffiti
