/*
 * Builds a rival's profile by drawing a level and a skin from the shared random source.
 */
#include "gameplay/rivals/profiles/bot_user_data.h"

#include <cmath>

#include "engine/core/random.h"
#include "gameplay/rivals/profiles/spine_skin_generator.h"

namespace Lumiro {

BotUserData::BotUserData(std::string nickname, int currentLevel, const SpineSkinGenerator& skinGenerator,
                         engine::Random& random)
    : Nickname(std::move(nickname)) {
    Level = CalculateLevel(currentLevel, random);
    Skin = skinGenerator.GenerateRandomSkin(random);
}

int BotUserData::CalculateLevel(int currentLevel, engine::Random& random) {
    float r = random.Value();
    // Cubing favours small steps: at level 4, r = 0.5 gives 0.125 * 9 = 1.125, floored to 1, so 6.
    return currentLevel + static_cast<int>(std::floor(r * r * r * 9.f)) + 1;
}

}  // namespace Lumiro
