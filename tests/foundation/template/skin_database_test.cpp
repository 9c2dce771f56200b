/*
 * Exercises the catalogue of skins: filling it from names or from a skeleton, looking items up,
 * telling what the player wears, and reading it from JSON. An update adds names it does not have
 * yet and leaves existing items alone, so edits to an item survive later updates. The lookups by
 * name, guid and type must agree with the main list after an update. Problems are reported through
 * the log, which the fixture records, while bad JSON throws a DataError.
 */
#include "foundation/template/skins/skin_database.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/template/cat_skeleton_fixture.h"
#include "foundation/template/data_error.h"
#include "foundation/template/repository/player_equipped_items_accessor.h"

namespace Lumiro::Skins {
namespace {

using Corvel::ShopItemUnlockType;

// Records each log message that is not Info, in order, so a test can check both the count and the
// text of what was reported.
class SkinCatalogue : public testing::Test {
protected:
    void SetUp() override {
        log.SetEchoLevel(engine::LogKind::Exception);
        log.AddListener([this](engine::LogKind kind, std::string_view m) {
            if (kind != engine::LogKind::Info) problems.emplace_back(m);
        });
    }
    engine::Log log;
    std::vector<std::string> problems;
    engine::Random random{5};
    SkinDatabase database;
};

TEST_F(SkinCatalogue, TheUpdateTakesNewNamedPartsAndKeepsWhatIsThere) {
    // Of these eight names six are stored: "default" and the empty one are dropped. The rest keep
    // their order, which puts the trimmed Hat/Cap at index 4.
    const std::vector<std::string> names = {"default",    "Hat/Hat_Empty", "Skins/Skins_Fox", "Face/Smile",
                                            "Body/Scarf", "  Hat/Cap  ",   "Tail/Long",       ""};
    database.UpdateDatabase(names, random);
    ASSERT_EQ(database.Skins.size(), 6u);
    auto hat = database.GetSkinByName("Hat/Hat_Empty");
    EXPECT_EQ(hat->SkinType, SkinType::Hat);
    EXPECT_EQ(hat->UnlockType, ShopItemUnlockType::Default);
    EXPECT_EQ(database.GetSkinByName("Skins/Skins_Fox")->UnlockType, ShopItemUnlockType::Default);
    auto smile = database.GetSkinByName("Face/Smile");
    EXPECT_EQ(smile->SkinType, SkinType::Face);
    EXPECT_EQ(smile->UnlockType, ShopItemUnlockType::Money);
    EXPECT_EQ(smile->Cost, 0.f);
    EXPECT_EQ(database.GetSkinByName("Body/Scarf")->SkinType, SkinType::Body);
    EXPECT_EQ(database.GetSkinByName("Tail/Long")->SkinType, SkinType::Skin);  // an unknown kind
    EXPECT_EQ(database.Skins[4]->SkinName, "Hat/Cap");                         // stored trimmed
    // Lookup by name ignores case and returns the stored item itself, not a copy.
    EXPECT_EQ(database.GetSkinByName("HAT/CAP"), database.Skins[4]);

    smile->Cost = 300;
    // "hat/cap" matches the stored Hat/Cap despite its case, and Face/Smile is there too, so
    // Face/Wink alone is added and six items become seven.
    const std::vector<std::string> again = {"hat/cap", "Face/Smile", "Face/Wink"};
    database.UpdateDatabase(again, random);
    EXPECT_EQ(database.Skins.size(), 7u);
    EXPECT_EQ(smile->Cost, 300.f);  // kept as edited
    // The hats are Hat/Hat_Empty and Hat/Cap, the faces Face/Smile and Face/Wink, so the grouping
    // by type has to follow the second update as well.
    EXPECT_EQ(database.GetSkinsByType(SkinType::Hat).size(), 2u);
    EXPECT_EQ(database.GetSkinsByType(SkinType::Face).size(), 2u);
    EXPECT_EQ(database.GetSkinByGuid(smile->Guid), smile);
}

TEST_F(SkinCatalogue, TheUpdateReadsTheSkinsOfTheSkeletonAndWarnsWithoutOne) {
    database.UpdateDatabase(random);
    database.SkeletonDataAsset = std::make_shared<SkeletonDataAsset>("no/such/cat.skeleton.json");
    database.UpdateDatabase(random);
    database.UpdateDatabase(random);  // the file is tried once
    // One message for the missing asset, one naming the file that failed to load, and one about
    // null data for each of the two updates that follow. A second attempt at the file would add a
    // fifth.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0], "SkeletonDataAsset is null in skinDatabase");
    EXPECT_NE(problems[1].find("no/such/cat.skeleton.json"), std::string::npos) << problems[1];
    EXPECT_EQ(problems[2], "SkeletonData is null in SkeletonDataAsset.");
    EXPECT_EQ(problems[3], "SkeletonData is null in SkeletonDataAsset.");
    EXPECT_TRUE(database.Skins.empty());

    // The fixture's skeleton also has Hat/Crown, which the exclusion keeps out of the list below.
    // The other names come in the order listed there, since the vectors are compared element by
    // element.
    database.ExcludedSkins = {"Hat/Crown"};
    database.SkeletonDataAsset = std::make_shared<SkeletonDataAsset>(testing_support::CatSkeleton());
    database.UpdateDatabase(random);
    std::vector<std::string> names;
    for (const auto& item : database.Skins) names.push_back(item->SkinName);
    EXPECT_EQ(names,
              (std::vector<std::string>{"Skins/Skins_Fox", "Skins/Skins_Snow", "Hat/Hat_Empty", "Hat/Cap",
                                        "Face/Face_Empty", "Face/Smile", "Body/Empty", "Body/Scarf"}));
    EXPECT_EQ(database.GetSkinsByType(SkinType::Hat).size(), 2u);
    EXPECT_EQ(database.GetSkinByName("Body/Empty")->UnlockType, ShopItemUnlockType::Default);
}

TEST_F(SkinCatalogue, ExcludedNamesAreComparedTrimmedAndCaseSensitive) {
    // The trailing space is ignored, so Hat/Cap is left out. "face/smile" differs in case from
    // Face/Smile and excludes nothing, unlike GetSkinByName, which ignores case.
    database.ExcludedSkins = {"Hat/Cap ", "face/smile"};
    const std::vector<std::string> names = {"Hat/Cap", "Face/Smile"};
    database.UpdateDatabase(names, random);
    ASSERT_EQ(database.Skins.size(), 1u);
    EXPECT_EQ(database.Skins[0]->SkinName, "Face/Smile");
    EXPECT_TRUE(database.GetSkinsByType(SkinType::Body).empty());
    // Clearing must empty the grouping by type along with the list, or lookups by type would still
    // return removed items.
    database.ClearDatabase();
    EXPECT_TRUE(database.Skins.empty());
    EXPECT_TRUE(database.SkinsByType.empty());
}

TEST_F(SkinCatalogue, AnItemIsDressedWhenThePlayerWearsItsName) {
    Corvel::Repository::PlayerEquippedItems worn;
    // The accessor writes into `worn` and gets an empty save callback, as nothing here is stored
    // on disk.
    Corvel::Repository::PlayerEquippedItemsAccessor equipped(worn, {});
    equipped.SetHat("Hat/Cap");
    SkinData cap(random, "Hat/Cap", ShopItemUnlockType::Money, 5, SkinType::Hat);
    SkinData crown(random, "Hat/Crown", ShopItemUnlockType::Money, 5, SkinType::Hat);
    SkinData empty(random, "Empty_Skin", ShopItemUnlockType::Default, 0, SkinType::Hat);
    // The name is worn as a face while the item `empty` is a hat, and the item must not count as
    // dressed.
    equipped.SetFace("Empty_Skin");
    EXPECT_TRUE(cap.IsDressedSkin(&equipped));
    EXPECT_FALSE(crown.IsDressedSkin(&equipped));
    EXPECT_FALSE(empty.IsDressedSkin(&equipped));
    EXPECT_FALSE(cap.IsDressedSkin(nullptr));
}

TEST_F(SkinCatalogue, TheShippedCatalogueLoadsAndBadOnesAreRefused) {
    auto shipped = SkinDatabase::Load(std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/data/skins.json");
    EXPECT_FALSE(shipped.Skins.empty());
    for (auto type : {SkinType::Skin, SkinType::Body, SkinType::Hat, SkinType::Face})
        EXPECT_FALSE(shipped.GetSkinsByType(type).empty()) << NameOf(type);
    // Text is compared with text rather than with the file, so the shipped file may be laid out
    // differently. What matters is that writing and reading again loses nothing.
    auto again = SkinDatabase::Parse(shipped.ToText(), "written");
    EXPECT_EQ(again.ToText(), shipped.ToText());

    const std::string item = R"("Guid":"00000000-0000-4000-8000-000000000001","SkinName":"Hat/Cap")";
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Skins":[{)" + item + R"(,"UnlockType":"Gold","SkinType":"Hat"}]})",
         "skins.json: Skins[0] (Hat/Cap): \"Gold\" is not an unlock type"},
        {R"({"Skins":[{)" + item + R"(,"UnlockType":"Money","SkinType":"Tail"}]})",
         "\"Tail\" is not a skin type"},
        {R"({"Skins":[{)" + item + R"(,"UnlockType":"Money","SkinType":"Hat","Cost":-1}]})",
         "Cost -1 is below 0"},
        {R"({"Skins":[{"SkinName":"Hat/Cap","UnlockType":"Money","SkinType":"Hat"}]})",
         "\"Guid\" should be a string"},
        {R"({"Skins":[{)" + item + R"(,"UnlockType":"Money","SkinType":"Hat"},{)" + item +
             R"(,"UnlockType":"Money","SkinType":"Hat"}]})",
         "Skins[1] (Hat/Cap): Guid 00000000-0000-4000-8000-000000000001 is used twice"},
    };
    // ADD_FAILURE does not stop the test, so one accepted text still lets the remaining cases run.
    for (const auto& [text, message] : cases) {
        try {
            (void)SkinDatabase::Parse(text, "skins.json");
            ADD_FAILURE() << "accepted " << text;
        } catch (const Corvel::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace Lumiro::Skins
