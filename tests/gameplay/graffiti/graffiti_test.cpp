/*
 * Checks graffiti tags from catalogue text to drawn sprite: a factory makes tags under a cooldown,
 * a button asks it for one where the cat is, and a catalogue supplies sprites and the default id.
 * The fixture registers the "Graffiti" template and equips an id, so a successful TryCreate yields
 * an object whose sprite is the equipped id's entry in the catalogue. Game time moves through Run,
 * which steps the simulated clock and the engine together, so cooldowns and fades are counted in
 * frames of 0.1 s. The catalogue tests need no engine and work on a player record, on JSON text or
 * on the shipped data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/template/data_error.h"
#include "foundation/template/repository/player_equipped_items_accessor.h"
#include "foundation/template/repository/user_repository.h"
#include "gameplay/character/character_object.h"
#include "gameplay/character/character_provider.h"
#include "gameplay/graffiti/cooldown_view.h"
#include "gameplay/graffiti/default_graffiti_setter.h"
#include "gameplay/graffiti/graffiti.h"
#include "gameplay/graffiti/graffiti_button.h"
#include "gameplay/graffiti/graffiti_database.h"
#include "gameplay/graffiti/graffiti_factory.h"
#include "gameplay/graffiti/graffiti_mv_controller.h"
#include "gameplay/graffiti/graffiti_view.h"

namespace Lumiro::Graffiti {
namespace {

// Both ids are written in lower case, and the default-tag test relies on it: it upper-cases Paw
// and expects no match.
constexpr const char* Paw = "6f1d3a52-8c47-4b0e-9a1f-2d5c7e8b9f01";
constexpr const char* Star = "0b7e2c44-1f3a-4d6e-8a90-3c5d7e9f1a22";

// Star comes first and costs money, Paw comes second and is the Default, so code that simply took
// the first entry would pick Star and fail. The doubled braces are fmt's escapes for literal ones;
// the two "{}" take Star and then Paw.
GraffitiDatabase Catalogue() {
    return GraffitiDatabase::Parse(
        fmt::format(
            R"({{"GraffitiList":[{{"Guid":"{}","UnlockType":"Money","Cost":50,"GraffitiSprite":"graffiti/star"}},
                                        {{"Guid":"{}","UnlockType":"Default","GraffitiSprite":"graffiti/paw"}}]}})",
            Star, Paw),
        "graffiti.json");
}

/// A scene with the factory, the player's record and catalogue, on a simulated clock at 10 frames a second.
struct GraffitiTest : ::testing::Test {
    // Declaration order matters: the engine is built on the clock, and the scene is a reference
    // into the engine's world. Members are destroyed in reverse, so the clock outlives the engine.
    engine::SimulatedClock clock;
    engine::Engine engine{clock};
    engine::Scene& scene = engine.GetWorld().ActiveScene();
    std::shared_ptr<Corvel::Repository::UserRepository> repository = [] {
        auto r = std::make_shared<Corvel::Repository::UserRepository>(
            Corvel::Repository::UserRepository::Settings{});
        r->SetData(std::make_shared<Corvel::Repository::User>(), [] {});
        return r;
    }();
    GraffitiDatabase catalogue = Catalogue();
    GraffitiFactory* factory = nullptr;

    void SetUp() override {
        // The renderer sits on a child and Graffiti on the root, which is why the tests find the
        // art with GetInChildren. The lambda captures the fixture and passes on plain pointers to
        // its repository and catalogue, so a tag made from the template owns neither.
        engine.GetWorld().RegisterTemplate("Graffiti", [this](engine::Object& root) {
            root.CreateChild("Art").Add<engine::SpriteRenderer>();
            root.Add<Graffiti>().Construct(repository.get(), &catalogue);
        });
        factory = &scene.CreateObject("Tags").Add<GraffitiFactory>();
        repository->PlayerEquippedItems().SetGraffiti(std::string(Paw));
    }
    void Run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count, so a product that lands
        // just under a whole number does not lose a frame: 2.9 becomes 29.5 and runs 29 frames.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            clock.Advance(0.1);
            engine.RunFrame(0.1);
        }
    }
    // Skips handles whose tag is gone, so the result holds live tags in the factory's order. The
    // raw pointers are for use at once; a later Run may remove the tag behind one.
    std::vector<Graffiti*> Tags() {
        std::vector<Graffiti*> tags;
        for (const auto& t : factory->CreatedGraffities())
            if (t) tags.push_back(t.Get());
        return tags;
    }
};

TEST_F(GraffitiTest, TheCooldownIsThreeSecondsOfGameTimeAndLaterTagsDrawOverEarlierOnes) {
    EXPECT_TRUE(factory->TryCreate({1.f, 2.f, 0.f}));  // the first tap always makes a tag
    Run(2.9);
    // A refused tap must not restart the cooldown: a single further frame is enough for the next
    // TryCreate to succeed.
    EXPECT_FALSE(factory->TryCreate({0.f, 0.f, 0.f}));
    // After 29 frames 0.1 s of the 3 s is left; the tolerance covers the error of adding up
    // decimal steps in floating point.
    EXPECT_NEAR(factory->GetRemainingCooldown(), 0.1f, 1e-3f);
    Run(0.1);
    EXPECT_TRUE(factory->TryCreate({3.f, 2.f, 0.f}));  // a remaining time of 0 is not above 0
    engine.SetTimeScale(0.f);                          // a paused game holds the cooldown
    // The clock still advances 5 s over 50 frames, but at a time scale of 0 none of it is game
    // time, so the whole cooldown of the second tag is still ahead.
    Run(5.0);
    EXPECT_FALSE(factory->TryCreate({0.f, 0.f, 0.f}));
    engine.SetTimeScale(1.f);
    Run(3.0);
    EXPECT_TRUE(factory->TryCreate({5.f, 2.f, 0.f}));

    auto tags = Tags();
    ASSERT_EQ(tags.size(), 3u);
    // The orders run 0, 1, 2 without gaps, so the two refused taps used up no number.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tags[static_cast<size_t>(i)]->GetGraffitiSpawnData().SortingOrder, i);
    EXPECT_EQ(tags[2]->GetObject().Position2(), engine::Vec2(5.f, 2.f));
    auto* art = tags[2]->GetObject().GetInChildren<engine::SpriteRenderer>();
    ASSERT_NE(art, nullptr);
    // The spawn data's order has to reach the renderer, since that is what puts later tags on top.
    EXPECT_EQ(art->OrderInLayer(), 2);
    const engine::SpriteRef& sprite = art->GetSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, "graffiti/paw");
}

TEST_F(GraffitiTest, ATagFadesInStaysFadesOutAndGoesAndTheOrderStartsAgain) {
    ASSERT_TRUE(factory->TryCreate({0.f, 0.f, 0.f}));
    // A handle rather than a raw pointer, because it turns false once the tag is destroyed and can
    // still be tested then.
    engine::Handle<Graffiti> tag = Tags().front();
    auto* art = tag->GetObject().GetInChildren<engine::SpriteRenderer>();
    // No frame has run yet, so the tag must already start out faint instead of flashing at full
    // strength first.
    EXPECT_LT(art->GetColor().a, 0.5f);
    Run(0.5);
    EXPECT_FLOAT_EQ(art->GetColor().a, 1.f);
    // The fade-out begins at 0.4 + 5 = 5.4 s, so at 6.1 s it is 0.7 s into its 1.5 s and the tag
    // still exists.
    Run(5.6);  // 6.1 s: fading out
    ASSERT_TRUE(tag);
    EXPECT_LT(art->GetColor().a, 1.f);
    Run(1.0);  // 7.1 s: past 0.4 + 5 + 1.5
    EXPECT_FALSE(tag);
    // The cooldown ended long ago and no tag is left, so numbering returns to 0 instead of going
    // on to 1.
    ASSERT_TRUE(factory->TryCreate({0.f, 0.f, 0.f}));
    EXPECT_EQ(Tags().front()->GetGraffitiSpawnData().SortingOrder, 0);
}

TEST_F(GraffitiTest, TheButtonMakesATagWhereTheCatIsAndWaitsOutTheCooldown) {
    engine::Object& canvas = scene.CreateObject("Canvas");
    canvas.Add<engine::RectTransform>();
    UI::GraffitiView& view = UI::BuildGraffitiButton(canvas);
    auto& characters = scene.CreateObject("Characters").Add<Character::CharacterProvider>();
    Multiplayer::Graffiti::GraffitiMVController controller(view, *factory, characters);
    ASSERT_NE(view.Button(), nullptr);
    ASSERT_NE(view.CooldownView(), nullptr);
    engine::Button& button = *view.Button();
    UI::CooldownView& cooldown = *view.CooldownView();

    button.Press();  // no cat yet: nothing
    EXPECT_TRUE(Tags().empty());
    // A press that makes no tag must not start the cooldown either, or the player would wait for
    // nothing.
    EXPECT_TRUE(button.Interactable());

    engine::Object& cat = scene.CreateObject("Cat");
    cat.SetPosition(engine::Vec2(4.f, 1.f));
    // The provider gets its character after the controller was built, so the controller must not
    // settle on a character at construction.
    characters.Initialize(&cat.Add<Character::CharacterObject>());
    button.Press();
    ASSERT_EQ(Tags().size(), 1u);
    EXPECT_EQ(Tags().front()->GetObject().Position2(), engine::Vec2(4.f, 1.f));
    EXPECT_FALSE(button.Interactable());
    EXPECT_TRUE(cooldown.IsCooldown());
    // Checking at 2.8 s and then at 3.2 s leaves two frames on either side of the 3 s limit, so
    // the test does not hang on the exact frame in which the button is released.
    Run(2.8);
    EXPECT_FALSE(button.Interactable());
    Run(0.4);
    EXPECT_TRUE(button.Interactable());
    controller.Dispose();
    // The cooldown is over and the cat is there, so a controller still connected would make a
    // second tag. The first tag lives 6.9 s and is still counted here.
    button.Press();  // no longer listened to
    EXPECT_EQ(Tags().size(), 1u);
}

TEST(GraffitiCatalogueTest, TheDefaultTagIsGivenOnlyToAPlayerWithoutOne) {
    auto repository =
        std::make_shared<Corvel::Repository::UserRepository>(Corvel::Repository::UserRepository::Settings{});
    repository->SetData(std::make_shared<Corvel::Repository::User>(), [] {});
    auto& equipped = repository->PlayerEquippedItems();
    // With no entries there is no default to give, and the id stays unset instead of becoming an
    // empty text.
    GraffitiDatabase empty;
    DefaultGraffitiSetter::SetGraffiti(*repository, empty);
    EXPECT_FALSE(equipped.Graffiti().has_value());

    GraffitiDatabase catalogue = Catalogue();
    DefaultGraffitiSetter::SetGraffiti(*repository, catalogue);
    EXPECT_EQ(equipped.Graffiti(), std::optional<std::string>(Paw));  // the first Default, not the first
    EXPECT_TRUE(catalogue.GraffitiList[1]->IsEquippedGraffiti(equipped));
    equipped.SetGraffiti(std::string("C0FFEE00-0000-0000-0000-000000000000"));
    DefaultGraffitiSetter::SetGraffiti(*repository, catalogue);  // a set id stays, even unknown
    EXPECT_EQ(equipped.Graffiti(), std::optional<std::string>("C0FFEE00-0000-0000-0000-000000000000"));

    std::string upper = Paw;
    // std::toupper is undefined for negative values other than EOF, hence the cast through
    // unsigned char. Digits and dashes stay as they are: "6f1d" becomes "6F1D".
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    equipped.SetGraffiti(upper);
    EXPECT_FALSE(catalogue.GraffitiList[1]->IsEquippedGraffiti(equipped));  // case counts
    // An id the catalogue does not know gives an empty name, not an exception.
    EXPECT_EQ(catalogue.GetSpriteById(upper), "");
    EXPECT_EQ(catalogue.GetSpriteById(Paw), "graffiti/paw");
}

TEST(GraffitiCatalogueTest, ABadCatalogueIsRefusedNamingTheFileAndTheItem) {
    // Pairs a faulty text with a fragment the error must contain. Items are numbered from 0, so
    // the repeated Guid is reported at GraffitiList[1], the second use.
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"[", "graffiti.json"},
        {R"({"GraffitiList":{}})", "GraffitiList should be a list"},
        {R"({"GraffitiList":[{"UnlockType":"Money","GraffitiSprite":"a"}]})", "GraffitiList[0]: \"Guid\""},
        {R"({"GraffitiList":[{"Guid":"nope","UnlockType":"Money","GraffitiSprite":"a"}]})", "not a GUID"},
        {R"({"GraffitiList":[{"Guid":"6f1d3a52-8c47-4b0e-9a1f-2d5c7e8b9f01","UnlockType":"Gold","GraffitiSprite":"a"}]})",
         "not an unlock type"},
        {R"({"GraffitiList":[{"Guid":"6f1d3a52-8c47-4b0e-9a1f-2d5c7e8b9f01","UnlockType":"Money","GraffitiSprite":""}]})",
         "GraffitiSprite is empty"},
        {R"({"GraffitiList":[{"Guid":"6f1d3a52-8c47-4b0e-9a1f-2d5c7e8b9f01","UnlockType":"Money","GraffitiSprite":"a","Cost":-1}]})",
         "below 0"},
        {R"({"GraffitiList":[{"Guid":"6f1d3a52-8c47-4b0e-9a1f-2d5c7e8b9f01","UnlockType":"Money","GraffitiSprite":"a"},
                             {"Guid":"6f1d3a52-8c47-4b0e-9a1f-2d5c7e8b9f01","UnlockType":"Money","GraffitiSprite":"b"}]})",
         "GraffitiList[1]: Guid 6f1d3a52-8c47-4b0e-9a1f-2d5c7e8b9f01 is used twice"},
    };
    for (const Case& c : cases) {
        try {
            (void)GraffitiDatabase::Parse(c.text, "graffiti.json");
            // Reached when Parse returns normally. ADD_FAILURE records the failure without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Corvel::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            // Searching backwards from position 0 can match at the very start and nowhere else, so
            // this checks that the message begins with the file name.
            EXPECT_EQ(std::string(e.what()).rfind("graffiti.json", 0), 0u) << e.what();
        }
    }
}

TEST(GraffitiCatalogueTest, TheShippedCatalogueLoads) {
    GraffitiDatabase shipped =
        GraffitiDatabase::Load(std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/data/graffiti.json");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(shipped.GraffitiList.empty());
    for (const auto& item : shipped.GraffitiList)
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets/art" /
                                                     (item->GraffitiSprite + ".svg")))
            << item->GraffitiSprite;
}

}  // namespace
}  // namespace Lumiro::Graffiti
