#pragma once

#include <string>

#include "gameplay/rivals/profiles/cat_skin_parts.h"

namespace engine {
class Random;
}

namespace Lumiro {

class SpineSkinGenerator;

/// One rival's profile: what the players search shows and what the rival wears in the level.
struct BotUserData {
    BotUserData() = default;
    /// Draws the level, then the skin (after the nickname the caller drew): the profile's draws come
    /// in the order nickname, level, skin.
    BotUserData(std::string nickname, int currentLevel, const SpineSkinGenerator& skinGenerator,
                engine::Random& random);

    std::string Nickname;
    int Level = 1;      ///< The player level shown for the rival.
    CatSkinParts Skin;  ///< Its look.

    /// A player level a little above the level played: currentLevel + 1 + floor(r^3 * 9) for a uniform
    /// r, so from currentLevel + 1 to currentLevel + 9, the low ones far more likely. `currentLevel` is
    /// the zero-based level index.
    [[nodiscard]] static int CalculateLevel(int currentLevel, engine::Random& random);
};

}  // namespace Lumiro
