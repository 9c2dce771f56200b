/*
 * Checks the graffiti catalogue: parsing and its error messages, the strict and the lenient
 * lookups, adding new pictures, and giving a player a first tag. The fixture parses a catalogue of
 * two items and records logged errors, since a failed strict lookup returns an empty result and
 * reports itself only through the log. The tests with a player join the catalogue to the equipped
 * items, where a tag is stored as the GUID of its item.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/template/data_error.h"
#include "foundation/template/graffiti/default_graffiti_setter.h"
#include "foundation/template/graffiti/graffiti_database.h"
#include "foundation/template/repository/player_equipped_items_accessor.h"
#include "foundation/template/repository/user_repository.h"

namespace Lumiro::Graffiti {
namespace {

using Corvel::ShopItemUnlockType;

// The order matters: tests take the default paw as entry 0 and the coin-priced heart as entry 1.
constexpr const char* catalogueText = R"({"FolderPath":"graffiti","GraffitiList":[
    {"Guid":"aaaaaaaa-1111-4111-8111-111111111111","Cost":0,"UnlockType":"Default","GraffitiSprite":"graffiti/paw"},
    {"Guid":"bbbbbbbb-2222-4222-8222-222222222222","Cost":150,"UnlockType":"Money","GraffitiSprite":"graffiti/heart"}]})";

// The catalogue is parsed while the fixture is constructed, before SetUp attaches the listener, so
// errors holds nothing logged during that parse.
struct GraffitiCatalogue : ::testing::Test {
    engine::Log log;
    std::vector<std::string> errors;
    GraffitiDatabase database = GraffitiDatabase::Parse(catalogueText, "graffiti.json");

    void SetUp() override {
        log.SetEchoLevel(engine::LogKind::Exception);
        log.AddListener([this](engine::LogKind kind, std::string_view message) {
            if (kind == engine::LogKind::Error) errors.emplace_back(message);
        });
    }
};

TEST_F(GraffitiCatalogue, LooksUpByExactGuidForTheGameAndByGuidOrPictureForRewards) {
    ASSERT_EQ(database.GraffitiList.size(), 2u);
    EXPECT_EQ(database.GraffitiList[1]->UnlockType, ShopItemUnlockType::Money);
    EXPECT_EQ(database.GetSpriteById("bbbbbbbb-2222-4222-8222-222222222222"), "graffiti/heart");
    EXPECT_TRUE(errors.empty());
    // The game's own lookups count case, and say so when they find nothing.
    EXPECT_EQ(database.GetGraffitiDataById("BBBBBBBB-2222-4222-8222-222222222222"), nullptr);
    EXPECT_EQ(database.GetSpriteById("nothing"), "");
    // Each failed strict lookup logs once: one for the upper-case GUID, one for the unknown id.
    EXPECT_EQ(errors, (std::vector<std::string>{"Graffiti by guid not found", "Graffiti by guid not found"}));
    // A reward may name it either way.
    EXPECT_EQ(database.FindGraffiti("BBBBBBBB-2222-4222-8222-222222222222"), database.GraffitiList[1]);
    // FindGraffiti ignores case for pictures as well as for GUIDs.
    EXPECT_EQ(database.FindGraffiti("Graffiti/Paw"), database.GraffitiList[0]);
    EXPECT_EQ(database.FindGraffiti("graffiti/star"), nullptr);

    auto again = GraffitiDatabase::Parse(database.ToText(), "written");
    EXPECT_EQ(again.ToText(), database.ToText());

    engine::Random random(5);
    const std::vector<std::string> sprites{"graffiti/paw", "graffiti/star"};
    // The paw is already listed and is passed over, the star is added, and the heart stays
    // although it is missing from sprites: 2 + 1 = 3 items.
    database.UpdateDatabase(sprites, random);
    ASSERT_EQ(database.GraffitiList.size(), 3u);  // only the new picture was added, as a coin item
    EXPECT_EQ(database.GraffitiList[2]->GraffitiSprite, "graffiti/star");
    EXPECT_EQ(database.GraffitiList[2]->UnlockType, ShopItemUnlockType::Money);
    EXPECT_EQ(database.GraffitiList[2]->Guid.size(), 36u);
}

// Unlike FindGraffiti, this comparison counts case, so a stored GUID in capitals marks nothing as
// equipped. A null accessor simply gives false.
TEST_F(GraffitiCatalogue, TheEquippedTagIsTheOneWhoseGuidMatchesExactly) {
    Corvel::Repository::PlayerEquippedItems part;
    Corvel::Repository::PlayerEquippedItemsAccessor equipped(part, {});
    const GraffitiData& paw = *database.GraffitiList[0];
    EXPECT_FALSE(paw.IsEquippedGraffiti(&equipped));
    equipped.SetGraffiti("AAAAAAAA-1111-4111-8111-111111111111");
    EXPECT_FALSE(paw.IsEquippedGraffiti(&equipped));
    equipped.SetGraffiti(paw.Guid);
    EXPECT_TRUE(paw.IsEquippedGraffiti(&equipped));
    EXPECT_FALSE(paw.IsEquippedGraffiti(nullptr));
}

TEST_F(GraffitiCatalogue, APlayerWithoutATagGetsTheFirstDefaultOneAndKeepsOneAlreadySet) {
    Corvel::Repository::UserRepository repository({});
    int saves = 0;
    repository.SetData(std::make_shared<Corvel::Repository::User>(), [&] { ++saves; });
    auto& equipped = repository.PlayerEquippedItems();
    // One run of the setter: the catalogue text, the tag before and after, and whether anything
    // was saved. The text is a raw pointer, so the strings below have to outlive the steps.
    struct Step {
        const char* catalogue;
        std::optional<std::string> before, after;
        bool saved;
    };
    // The default item stands second here, so a setter that took the first entry would pick the
    // heart and fail.
    const std::string coinsFirst = R"({"GraffitiList":[
        {"Guid":"bbbbbbbb-2222-4222-8222-222222222222","UnlockType":"Money","GraffitiSprite":"graffiti/heart"},
        {"Guid":"cccccccc-3333-4333-8333-333333333333","UnlockType":"Default","GraffitiSprite":"graffiti/paw"}]})";
    const std::string noDefault = R"({"GraffitiList":[
        {"Guid":"bbbbbbbb-2222-4222-8222-222222222222","UnlockType":"Money","GraffitiSprite":"graffiti/heart"}]})";
    // With no default item the first entry is used. A tag the catalogue no longer lists is left
    // alone, as being set is enough, and an empty catalogue leaves the player without a tag and
    // saves nothing.
    const Step steps[] = {
        {coinsFirst.c_str(), std::nullopt, "cccccccc-3333-4333-8333-333333333333", true},
        {noDefault.c_str(), "", "bbbbbbbb-2222-4222-8222-222222222222", true},
        {noDefault.c_str(), "gone-from-the-catalogue", "gone-from-the-catalogue", false},
        {R"({"GraffitiList":[]})", std::nullopt, std::nullopt, false},
    };
    for (const auto& step : steps) {
        equipped.SetGraffiti(step.before);
        // Preparing the step writes to the same record, so the counter is cleared afterwards to
        // count the setter's saves alone.
        saves = 0;
        DefaultGraffitiSetter::SetGraffiti(repository,
                                           GraffitiDatabase::Parse(step.catalogue, "graffiti.json"));
        EXPECT_EQ(equipped.Graffiti(), step.after);
        EXPECT_EQ(saves > 0, step.saved);
    }
}

TEST(GraffitiCatalogueFile, BadItemsAreRefusedByFileItemAndReason) {
    // Messages give the index of the item and, once it is known, its picture in brackets; the
    // first case has no picture and shows the index only. The last case repeats a GUID in capitals
    // and is still a duplicate, which keeps the case-blind FindGraffiti from having two matches.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"GraffitiList":[{"Guid":"aaaaaaaa-1111-4111-8111-111111111111"}]})",
         "graffiti.json: GraffitiList[0]: GraffitiSprite should name the tag's picture"},
        {R"({"GraffitiList":[{"Guid":"x","GraffitiSprite":"graffiti/paw"}]})",
         "GraffitiList[0] (graffiti/paw): Guid \"x\" is not a GUID"},
        {R"({"GraffitiList":[{"Guid":"aaaaaaaa-1111-4111-8111-111111111111","GraffitiSprite":"g","UnlockType":"Gold"}]})",
         "\"Gold\" is not an unlock type"},
        {R"({"GraffitiList":[{"Guid":"aaaaaaaa-1111-4111-8111-111111111111","GraffitiSprite":"g","Cost":-2}]})",
         "Cost -2 is below 0"},
        {R"({"GraffitiList":[{"Guid":"aaaaaaaa-1111-4111-8111-111111111111","GraffitiSprite":"a"},
                             {"Guid":"AAAAAAAA-1111-4111-8111-111111111111","GraffitiSprite":"b"}]})",
         "GraffitiList[1] (b): Guid AAAAAAAA-1111-4111-8111-111111111111 is used twice"},
    };
    for (const auto& [text, message] : cases) {
        try {
            (void)GraffitiDatabase::Parse(text, "graffiti.json");
            // This failure does not stop the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << text;
        } catch (const Corvel::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace Lumiro::Graffiti
