#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/host/engine.h"
#include "foundation/template/repository/user_repository.h"
#include "gameplay/level/data/global_levels_data.h"
#include "gameplay/level/data/level_template.h"
#include "gameplay/level/data/levels_pack_loader.h"

namespace Lumiro::LevelManagement {
namespace {

/// The shipped catalogue's pace: a player who has just opened a level (the player level that opens
/// it, no experience towards the next) opens the level after it by winning the newest one at most
/// three times. The experience of a first place is what the catalogue gives; the level-ups are the
/// profile's own, over the experience table.
TEST(LevelUnlockPaceTest, EachLevelOfTheCatalogueOpensTheNextWithinThreeWins) {
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    auto pack = LevelsPackLoader().Load(std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/data/levels.json");
    ASSERT_GE(pack->Count(), 2);
    for (int index = 0; index + 1 < pack->Count(); ++index) {
        auto repository = std::make_shared<Corvel::Repository::UserRepository>(
            Corvel::Repository::UserRepository::Settings{});
        repository->SetData(std::make_shared<Corvel::Repository::User>(), [] {});
        auto& profile = repository->Profile();
        profile.SetLevel(index + 1);
        for (int i = 0; i < pack->Count(); ++i) pack->GetLevelById(i).SetIsLocked(true);
        GlobalLevelsData data(pack, repository);
        const auto& level = pack->GetLevelById(index).LevelInfo();
        ASSERT_EQ(data.LastUnlockedLevel(), index) << level.levelId;

        const int experience = level.finishRewards.FirstPlaceReward.Experience;
        int wins = 0;
        while (wins < 3 && pack->GetLevelById(index + 1).IsLocked()) {
            profile.SetExperience(profile.Experience() + static_cast<float>(experience));
            ++wins;
        }
        EXPECT_FALSE(pack->GetLevelById(index + 1).IsLocked())
            << level.levelId << " (level " << index + 1 << " of the pack) gives " << experience
            << " experience for a win: three wins leave the player at level " << profile.Level() << " with "
            << profile.Experience() << ", short of opening "
            << pack->GetLevelById(index + 1).LevelInfo().levelId;
        data.Dispose();
    }
}

}  // namespace
}  // namespace Lumiro::LevelManagement
