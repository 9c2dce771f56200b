/*
 * Checks how a cat's look is merged from a skin, a hat, a face and a body part into one combined
 * skin. The tests build looks over the small cat skeleton, from names, from shop items or from the
 * player's equipped names, and then read the picture that ends up in a slot. Later parts overwrite
 * earlier ones in a shared slot, which the fox skin exposes because it fills the hat slot too. A
 * look also has to cope with its skeleton being destroyed while it is still held.
 */
#include "foundation/template/skins/combined_cat_skin.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/skeleton/skeleton_animation.h"
#include "foundation/kit/kit_fixture.h"
#include "foundation/template/cat_skeleton_fixture.h"
#include "foundation/template/repository/player_equipped_items_accessor.h"
#include "foundation/template/skins/skin_data.h"

namespace Lumiro::Skins {
namespace {

using Corvel::ShopItemUnlockType;

// The skeleton is a component of the cat object, so both references are good only until the cat is
// destroyed. Warnings alone are recorded; errors and plain messages pass by uncounted.
struct CombinedSkins : Brindle::testing_support::EngineFixture {
    std::vector<std::string> warnings;
    engine::Object& cat = world.ActiveScene().CreateObject("Cat");
    engine::SkeletonAnimation& skeleton = cat.Add<engine::SkeletonAnimation>(testing_support::CatSkeleton());

    CombinedSkins() {
        engine.GetLog().SetEchoLevel(engine::LogKind::Exception);
        engine.GetLog().AddListener([this](engine::LogKind kind, std::string_view m) {
            if (kind == engine::LogKind::Warning) warnings.emplace_back(m);
        });
    }

    /// The picture the look shows in a slot, or "" when the slot is empty in it.
    std::string Picture(const CombinedCatSkin& look, const char* slot) const {
        // The slot name serves as the attachment name too, because the test skeleton names them
        // alike.
        auto attachment = look.CombinedSkin()->GetAttachment(skeleton.Data().FindSlot(slot), slot);
        return attachment ? attachment->picture : "";
    }
    std::shared_ptr<SkinData> Item(const char* name, SkinType type) {
        return std::make_shared<SkinData>(engine.GetRandom(), name, ShopItemUnlockType::Money, 10.f, type);
    }
};

TEST_F(CombinedSkins, PartsMergeSkinHatFaceBodyAndMissingOnesTakeTheirDefaults) {
    CombinedCatSkin look(&skeleton, std::nullopt, "Hat/Cap");
    EXPECT_EQ(look.Skin(), "Skins/Skins_Fox");
    EXPECT_EQ(look.Hat(), "Hat/Cap");
    EXPECT_EQ(look.Face(), "Face/Face_Empty");
    EXPECT_EQ(look.Body(), "Body/Empty");
    EXPECT_EQ(look.CombinedSkin()->Name(), "Combined_Skin");
    EXPECT_EQ(Picture(look, "body"), "fox/body");
    EXPECT_EQ(Picture(look, "hat"), "hats/cap");  // the hat comes after the fox's ears
    // The fox brings body and hat, and the cap replaces the hat entry instead of adding one; the
    // empty face and body add nothing, which leaves two.
    EXPECT_EQ(look.CombinedSkin()->Size(), 2u);

    auto before = look.CombinedSkin();
    // An absent name keeps the part as it was. The update builds a new skin object, so a holder of
    // the former one does not see it change.
    look.UpdateSkin(std::nullopt, std::nullopt, "Face/Smile");
    EXPECT_NE(look.CombinedSkin(), before);
    EXPECT_EQ(Picture(look, "hat"), "hats/cap");
    EXPECT_EQ(Picture(look, "face"), "faces/smile");

    // Names the skeleton does not define are left out.
    CombinedCatSkin unknown(&skeleton, "Skins/Skins_Ghost", "Hat/Nothing");
    // An unknown skin name does not fall back to the fox, and the default face and body have no
    // attachments, so nothing is left to merge.
    EXPECT_TRUE(unknown.CombinedSkin()->Empty());
}

TEST_F(CombinedSkins, ItemsFillThePartOfTheirKindAndALaterItemWins) {
    // The null entry is skipped, and the crown beats the cap because it stands later in the list.
    const std::vector<std::shared_ptr<SkinData>> items{Item("Hat/Cap", SkinType::Hat),
                                                       Item("Body/Scarf", SkinType::Body), nullptr,
                                                       Item("Hat/Crown", SkinType::Hat)};
    CombinedCatSkin look(&skeleton, items);
    EXPECT_EQ(look.Hat(), "Hat/Crown");
    EXPECT_EQ(Picture(look, "hat"), "hats/crown");
    EXPECT_EQ(Picture(look, "scarf"), "body/scarf");
    EXPECT_EQ(look.Skin(), "Skins/Skins_Fox");

    CombinedCatSkin snow(&skeleton, *Item("Skins/Skins_Snow", SkinType::Skin));
    EXPECT_EQ(Picture(snow, "body"), "snow/body");
    snow.UpdateSkin(*Item("Face/Smile", SkinType::Face));
    EXPECT_EQ(Picture(snow, "face"), "faces/smile");
    // A kind outside the four parts throws, and the skin name set before is still there
    // afterwards.
    EXPECT_THROW(snow.UpdateSkin(*Item("Tail/Long", SkinType{7})), std::out_of_range);
    EXPECT_EQ(snow.Skin(), "Skins/Skins_Snow");
}

TEST_F(CombinedSkins, ANullSkeletonIsRefusedAndAGoneOneKeepsTheLastSkin) {
    try {
        CombinedCatSkin look(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("skeletonComponent"), std::string::npos);
    }

    CombinedCatSkin look(&skeleton);
    auto built = look.CombinedSkin();
    cat.Destroy();
    // The frame runs between Destroy and the update so that the component is really gone. From
    // here on Picture must not be called, as it reads the skeleton.
    Frame();
    look.UpdateSkin("Skins/Skins_Snow");
    // The update builds nothing without a skeleton: the look hands out the same skin as before and
    // logs one warning.
    EXPECT_EQ(look.CombinedSkin(), built);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(CombinedSkins, ThePlayersLookIsBuiltFromTheEquippedNames) {
    Corvel::Repository::PlayerEquippedItems worn;
    Corvel::Repository::PlayerEquippedItemsAccessor equipped(worn, {});
    equipped.SetSkin("Skins/Skins_Snow");
    equipped.SetHat("Hat/Crown");
    equipped.SetFace("Face/Smile");
    equipped.SetBody("Body/Scarf");
    // The value is a real hat name, so if the graffiti were merged by mistake, the hat slot could
    // show the cap instead of the crown.
    equipped.SetGraffiti("Hat/Cap");  // the graffiti is no part of the look
    CombinedCatSkin look = equipped.GetPlayerSkin(&skeleton);
    EXPECT_EQ(Picture(look, "body"), "snow/body");
    EXPECT_EQ(Picture(look, "hat"), "hats/crown");
    EXPECT_EQ(Picture(look, "face"), "faces/smile");
    EXPECT_EQ(Picture(look, "scarf"), "body/scarf");
    EXPECT_THROW((void)equipped.GetPlayerSkin(nullptr), std::invalid_argument);

    skeleton.ShowSkin(look.CombinedSkin());
    EXPECT_EQ(skeleton.GetSkeleton().GetSkin(), look.CombinedSkin());
}

}  // namespace
}  // namespace Lumiro::Skins
