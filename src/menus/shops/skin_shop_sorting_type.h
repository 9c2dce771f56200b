#pragma once

#include <cstdint>

namespace Lumiro::UI {

/// How the skins shop filters its cards: every card, or the free ones beside those unlocked one way.
enum class SkinShopSortingType : std::uint8_t {
    Default = 0,
    Ad = 1,
    Money = 2,
    Diamonds = 3,
    Battlepass = 4
};

}  // namespace Lumiro::UI
