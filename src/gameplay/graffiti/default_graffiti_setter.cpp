/*
 * Chooses a starting graffiti for a player who has none, going from the preferred catalogue entry
 * to the fallback, and writes only when an id was found.
 */
#include "gameplay/graffiti/default_graffiti_setter.h"

#include "foundation/template/repository/player_equipped_items_accessor.h"
#include "foundation/template/repository/user_repository.h"
#include "gameplay/graffiti/graffiti_database.h"

namespace Lumiro::Graffiti {

void DefaultGraffitiSetter::SetGraffiti(Corvel::Repository::UserRepository& userRepository,
                                        const GraffitiDatabase& graffitiDatabase) {
    auto& equipped = userRepository.PlayerEquippedItems();
    if (equipped.Graffiti() && !equipped.Graffiti()->empty()) return;
    if (graffitiDatabase.GraffitiList.empty()) return;
    std::string id;
    for (const auto& item : graffitiDatabase.GraffitiList)
        if (item && item->UnlockType == Corvel::ShopItemUnlockType::Default) {
            id = item->Guid;
            break;
        }
    // Reached with an empty id when no entry is of the Default type, or when the first such entry
    // has an empty GUID. The front entry may be null, hence the test.
    if (id.empty() && graffitiDatabase.GraffitiList.front()) id = graffitiDatabase.GraffitiList.front()->Guid;
    if (id.empty()) return;
    equipped.SetGraffiti(std::move(id));
}

}  // namespace Lumiro::Graffiti
