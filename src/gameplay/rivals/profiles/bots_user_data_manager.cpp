/*
 * Fills the list of rival profiles, drawing names, levels and skins from the engine's one random
 * source.
 */
#include "gameplay/rivals/profiles/bots_user_data_manager.h"

#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "gameplay/rivals/profiles/nickname_generator.h"
#include "gameplay/rivals/profiles/spine_skin_generator.h"

namespace Lumiro {

void BotsUserDataManager::Inject(engine::Resolver& resolver) {
    // A failed lookup leaves any earlier source in place.
    if (const auto* source = resolver.TryGet<ICurrentLevelIndex>()) levelIndex = source;
}

void BotsUserDataManager::GenerateBotsList(int botsCount, const Data::NicknameGenerator& nicknameGenerator,
                                           const SpineSkinGenerator& skinGenerator) {
    engine::Random& random = GetEngine().GetRandom();
    const int currentLevel = levelIndex ? levelIndex->CurrentLevelIndex() : 0;
    // Each call replaces the previous list; a count of zero leaves it empty.
    Bots.clear();
    for (int i = 0; i < botsCount; ++i) {
        // Drawn before the constructor runs, which keeps the nickname ahead of level and skin.
        std::string nickname = nicknameGenerator.GenerateNickname(random);
        Bots.emplace_back(std::move(nickname), currentLevel, skinGenerator, random);
    }
}

}  // namespace Lumiro
