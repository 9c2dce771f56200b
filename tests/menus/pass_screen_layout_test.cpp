// The season pass screen as the menu builds it, on wide and tall screens and across a turn: its track
// fills its panel, two pass levels show whole, and the header, tags and cards stay on the screen.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/skeleton/skeleton_json.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "foundation/template/repository/user_repository.h"
#include "gameplay/catalogues/shop_catalogues.h"
#include "menus/shops/battle_pass_card.h"
#include "menus/shops/battle_pass_view.h"
#include "menus/shops/shop_screens_builder.h"
#include "menus_fixture.h"

namespace menus_test {
namespace {

using engine::Rect;

struct PassScreenLayoutTest : MenusFixture {
    std::shared_ptr<const Lumiro::Shop::ShopCatalogues> catalogues;
    Lumiro::UI::BattlePassView* view = nullptr;

    void SetUp() override {
        MenusFixture::SetUp();
        catalogues = std::make_shared<const Lumiro::Shop::ShopCatalogues>(
            Lumiro::Shop::ShopCatalogues::Load(std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets" / "data"));
        repository = std::make_shared<Corvel::Repository::UserRepository>(
            Corvel::Repository::UserRepository::Settings{.battlePassConfig = catalogues->battlePass});
        repository->SetData(std::make_shared<Corvel::Repository::User>(), [] {});
        repository->BattlePassProgress().SetBattlePassLevel(3);
        engine::UiBuilder ui(Scene());
        engine::UiElement& menu = ui.Wrap(*canvas);
        engine::UiElement& popups = menu.Empty("Popups").Stretch();
        view = Lumiro::UI::BuildShopScreens(menu, popups,
                                            {.catSkeleton = engine::LoadSkeletonData(
                                                 (std::filesystem::path(LUMIRO_SOURCE_DIR) / "assets" /
                                                  "data" / "skeletons" / "cat.skeleton.json")
                                                     .string()),
                                             .catalogues = catalogues})
                   .pass;
        view->SetServices(repository.get(), catalogues->skins.get(), catalogues->graffiti.get(),
                          catalogues->battlePass.get());
        view->Initialize();
    }
    void Turn(int width, int height) {
        engine->GetRenderer().SetTargetSize(width, height);
        Run(0.1);
    }
    Rect Of(std::string_view path) {
        engine::Object* object = Scene().Find(path);
        if (!object) throw std::runtime_error("no " + std::string(path));
        return object->Get<engine::RectTransform>()->ScreenRect();
    }
    Rect Card(std::size_t i) {
        return view->Cards().at(i)->GetObject().Get<engine::RectTransform>()->ScreenRect();
    }
};

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - 1.f && inner.min.y >= outer.min.y - 1.f &&
           inner.max.x <= outer.max.x + 1.f && inner.max.y <= outer.max.y + 1.f;
}

TEST_F(PassScreenLayoutTest,
       OnEveryShapeTheTrackFillsItsPanelWithTwoLevelsWholeAndATurnBringsTheWideOneBack) {
    // Opened on a wide screen (the frames' resting places are taken there), then turned while open.
    view->Open();
    Run(2.0);
    constexpr const char* Panel = "Canvas/SeasonPass/BannerSafeArea/MainFrame/Room/Zoom/TrackFrame";
    constexpr const char* Header = "Canvas/SeasonPass/TopFrame/PassHeader";
    std::vector<Rect> wide;
    for (std::size_t i = 0; i < 4; ++i) wide.push_back(Card(i));
    Rect wideHeader = Of(Header), widePanel = Of(Panel);

    struct Case {
        int width, height;
    };
    for (Case c : {Case{720, 1280}, Case{1080, 2400}, Case{1536, 2048}, Case{1024, 768}, Case{2520, 1080}}) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        Turn(c.width, c.height);
        Rect screen{{0.f, 0.f}, {static_cast<float>(c.width), static_cast<float>(c.height)}};
        Rect panel = Of(Panel), header = Of(Header);
        EXPECT_TRUE(Inside(panel, screen));
        EXPECT_TRUE(Inside(header, screen));
        EXPECT_LT(header.max.y, panel.min.y) << "the header over the track";
        // The first two levels, both tiers, whole inside the panel.
        for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(Inside(Card(i), panel)) << "card " << i;
        if (c.height > c.width) {
            // The tiers take the panel's height: no empty band above or below them.
            float tiers = Card(0).max.y - Card(1).min.y;
            EXPECT_GT(tiers, 0.8f * panel.Size().y) << tiers << " of " << panel.Size().y;
            for (const char* tag : {"Canvas/SeasonPass/BannerSafeArea/LeftFrame/Room/Zoom/Tags/PremiumTag",
                                    "Canvas/SeasonPass/BannerSafeArea/LeftFrame/Room/Zoom/Tags/FreeTag"})
                EXPECT_TRUE(Inside(Of(tag), screen)) << tag;
            EXPECT_LT(Of("Canvas/SeasonPass/BannerSafeArea/LeftFrame/Room/Zoom/Tags/PremiumTag").max.y,
                      panel.min.y + 1.f)
                << "over the premium tier";
            // Larger than the wide track would be on the same width (0.13 of it).
            EXPECT_GT(Card(0).Size().x, 0.2f * static_cast<float>(c.width));
        }
    }
    Turn(1920, 1080);
    EXPECT_EQ(Of(Header), wideHeader);
    EXPECT_EQ(Of(Panel), widePanel);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Card(i), wide[i]) << "card " << i;
    // The frames slide in from their wide resting places again.
    view->Open();
    Run(2.0);
    EXPECT_EQ(Of(Header), wideHeader);
    EXPECT_EQ(Of(Panel), widePanel);
}

}  // namespace
}  // namespace menus_test
