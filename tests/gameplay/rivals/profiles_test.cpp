/*
 * Checks the made-up profiles that rivals race under: a nickname, a level a little above the one
 * being played, and a cat skin put together from catalogue parts. The fixture places the two
 * generators on a menu object and gives the world's profile manager a fixed level index.
 * GenerateBotsList then fills the manager's Bots list from both generators. The later tests call
 * the level formula and the skin generator directly, with their own random source.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "foundation/template/skins/skin_database.h"
#include "gameplay/rivals/profiles/bots_user_data_manager.h"
#include "gameplay/rivals/profiles/nickname_generator.h"
#include "gameplay/rivals/profiles/spine_skin_generator.h"
#include "rivals_fixture.h"

namespace Lumiro {
namespace {

// Index 4 is the base of the expected range in these tests: shown levels run from 5 to 13, that is
// from index + 1 to index + 9.
struct FixedLevel final : ICurrentLevelIndex {
    int index = 4;
    int CurrentLevelIndex() const override { return index; }
};

// The random source has a fixed seed, so whatever the update draws from it is the same on each
// run.
std::shared_ptr<Skins::SkinDatabase> Catalogue(std::vector<std::string> names) {
    auto database = std::make_shared<Skins::SkinDatabase>();
    engine::Random random(9);
    database->UpdateDatabase(names, random);
    return database;
}

class RivalsProfiles : public fixtures::RivalsFixture {
protected:
    // The manager belongs to the world, not to the menu object. It is given the address of the
    // level member, so changing level.index changes what the source answers.
    RivalsProfiles() {
        auto& menu = ActiveScene().CreateObject("Menu");
        auto words = std::make_shared<Data::NicknameDatabase>(Data::NicknameDatabase::Load(
            std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/data/nicknames.json"));
        nicknames = &menu.Add<Data::NicknameGenerator>(words);
        // "Dead_Fox" is put into the catalogue on purpose: a test that it is never drawn means
        // nothing unless it could have been.
        skins = &menu.Add<SpineSkinGenerator>(
            Catalogue({"Skins/Skins_Fox", "Skins/Skins_Night", "Hat/Hat_Empty", "Hat/Cap", "Hat/Crown",
                       "Face/Face_Empty", "Face/Smile", "Body/Empty", "Body/Scarf", "Dead_Fox"}));
        manager = &BotsUserDataManager::Instance(engine->GetWorld());
        manager->SetCurrentLevelIndexSource(&level);
    }

    FixedLevel level;
    Data::NicknameGenerator* nicknames = nullptr;
    SpineSkinGenerator* skins = nullptr;
    BotsUserDataManager* manager = nullptr;
};

TEST_F(RivalsProfiles, FiveProfilesWithNicknamesLevelsAboveTheLevelPlayedAndCatalogueSkins) {
    manager->GenerateBotsList(5, *nicknames, *skins);
    ASSERT_EQ(manager->Bots.size(), 5u);
    // The same names without "Dead_Fox", so drawing that one as any part fails the check below.
    const std::set<std::string> catalogue = {"Skins/Skins_Fox", "Skins/Skins_Night", "Hat/Hat_Empty",
                                             "Hat/Cap",         "Hat/Crown",         "Face/Face_Empty",
                                             "Face/Smile",      "Body/Empty",        "Body/Scarf"};
    for (const auto& bot : manager->Bots) {
        EXPECT_FALSE(bot.Nickname.empty());
        EXPECT_GE(bot.Level, 5);
        EXPECT_LE(bot.Level, 13);
        for (const auto& part : bot.Skin.PartNames()) EXPECT_TRUE(catalogue.count(part)) << part;
        EXPECT_EQ(bot.Skin.skin.rfind("Skins/", 0), 0u);
        EXPECT_EQ(bot.Skin.hat.rfind("Hat/", 0), 0u);
        EXPECT_EQ(bot.Skin.face.rfind("Face/", 0), 0u);
        EXPECT_EQ(bot.Skin.body.rfind("Body/", 0), 0u);
    }
    // A new search replaces the list; none leaves it empty.
    manager->GenerateBotsList(3, *nicknames, *skins);
    EXPECT_EQ(manager->Bots.size(), 3u);
    manager->GenerateBotsList(0, *nicknames, *skins);
    EXPECT_TRUE(manager->Bots.empty());
    // One manager for the world, kept across scenes.
    EXPECT_EQ(&BotsUserDataManager::Instance(engine->GetWorld()), manager);
}

TEST_F(RivalsProfiles, TheSameSeedGivesTheSameProfiles) {
    auto draw = [&](std::uint64_t seed) {
        // GenerateBotsList takes no random source, so the seed goes into the engine's own. It is
        // set again before each draw; otherwise the second list would continue the sequence of the
        // first.
        engine->GetRandom().Seed(seed);
        manager->GenerateBotsList(5, *nicknames, *skins);
        std::vector<std::tuple<std::string, int, CatSkinParts>> out;
        for (auto& b : manager->Bots) out.emplace_back(b.Nickname, b.Level, b.Skin);
        return out;
    };
    EXPECT_EQ(draw(11), draw(11));
    EXPECT_NE(draw(11), draw(12));
}

TEST_F(RivalsProfiles, LowLevelsAreFarMoreLikely) {
    engine::Random random(5);
    int lowest = 0, highest = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        int shown = BotUserData::CalculateLevel(4, random);
        ASSERT_GE(shown, 5);
        ASSERT_LE(shown, 13);
        // The comparison adds 1 or 0, so this counts the draws that gave the lowest level.
        lowest += shown == 5;
        highest += shown == 13;
    }
    // With 20000 draws the share strays by about 0.0035 as a rule, so a margin of 0.02 leaves
    // ample room.
    EXPECT_NEAR(double(lowest) / draws, 0.48, 0.02);  // r^3 < 1/9 for r below 0.48
    // By the same cube the top level needs r^3 of at least 8/9, so r above about 0.96. That is
    // some 4 draws in 100, well below a fifth of 48.
    EXPECT_LT(highest, lowest / 5);
}

TEST_F(RivalsProfiles, ExcludedOrMissingPartsFallBackToTheDefaults) {
    engine::Random random(2);
    // The one hat in this catalogue is also excluded, and there is no face or body at all, so both
    // ways of running out of parts are met. The skin is still drawn from what is left.
    SpineSkinGenerator onlyExcludedHats(Catalogue({"Hat/Cap", "Skins/Skins_Night"}),
                                        SpineSkinGenerator::Settings{{"Dead_Fox", "Hat/Cap"}});
    for (int i = 0; i < 20; ++i) {
        CatSkinParts parts = onlyExcludedHats.GenerateRandomSkin(random);
        EXPECT_EQ(parts.hat, "Hat/Hat_Empty");
        EXPECT_EQ(parts.skin, "Skins/Skins_Night");
        EXPECT_EQ(parts.face, "Face/Face_Empty");
        EXPECT_EQ(parts.body, "Body/Empty");
    }
    // The look the cat has when dead is never drawn.
    for (int i = 0; i < 50; ++i) EXPECT_NE(skins->GenerateRandomSkin(random).skin, "Dead_Fox");
    // Without a catalogue the result equals default-built parts, and nothing is thrown.
    SpineSkinGenerator none(nullptr);
    EXPECT_EQ(none.GenerateRandomSkin(random), CatSkinParts{});
}

}  // namespace
}  // namespace Lumiro
