/*
 * Equips a graffiti from the catalogue for a player who has none, and leaves the stored choice
 * untouched otherwise.
 */
#include "foundation/template/graffiti/default_graffiti_setter.h"

#include "foundation/template/graffiti/graffiti_database.h"
#include "foundation/template/repository/player_equipped_items_accessor.h"
#include "foundation/template/repository/user_repository.h"

namespace Lumiro::Graffiti {

void DefaultGraffitiSetter::SetGraffiti(Corvel::Repository::UserRepository& userRepository,
                                        const GraffitiDatabase& graffitiDatabase) {
    auto& equipped = userRepository.PlayerEquippedItems();
    // An id that is present but empty counts as no choice.
    if (equipped.Graffiti() && !equipped.Graffiti()->empty()) return;
    const auto& list = graffitiDatabase.GraffitiList;
    if (list.empty()) return;
    std::string id;
    for (const auto& item : list)
        if (item->UnlockType == Corvel::ShopItemUnlockType::Default) {
            id = item->Guid;
            break;
        }
    // Also reached when the first Default item has an empty Guid. The earlier empty check makes
    // front() valid here.
    if (id.empty()) id = list.front()->Guid;
    equipped.SetGraffiti(id);
}

}  // namespace Lumiro::Graffiti
