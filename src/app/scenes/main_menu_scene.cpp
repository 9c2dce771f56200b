/*
 * Assembles the main menu in code, along with the transition cover and the rating popup, which are
 * built on roots of their own. Each builder lays out its widgets, adds a view component and hands
 * it pointers to those widgets through SetParts. BuildMainMenuScene runs the builders in
 * dependency order, gathers the main view's parts as they appear, and only then wires views,
 * windows and controller together. Several widgets are found again by object name, so names here
 * are part of the wiring. Positions are canvas units measured from the chosen anchor.
 */
#include "app/scenes/main_menu_scene.h"

#include <fmt/format.h>

#include "app/display_frame_rate.h"
#include "app/palette.h"
#include "app/scenes/backdrop.h"
#include "engine/host/engine.h"
#include "engine/inject/container.h"
#include "engine/inject/scene_context.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/triangle_list_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/audio/music_service.h"
#include "foundation/kit/scenes/scene_data.h"
#include "foundation/kit/scenes/scene_service.h"
#include "gameplay/level/bootstrap/main_menu_scene_bootstrapper.h"
#include "gameplay/rivals/profiles/nickname_generator.h"
#include "gameplay/rivals/profiles/spine_skin_generator.h"
#include "menus/cheats/cheats_panels.h"
#include "menus/kit/kit_art.h"
#include "menus/kit/kit_builder.h"
#include "menus/kit/kit_palette.h"
#include "menus/kit/text_styles.h"
#include "menus/level_select/level_card_view.h"
#include "menus/level_select/levels_scroller_animation.h"
#include "menus/level_select/levels_scroller_view.h"
#include "menus/main_menu/main_menu_mv_controller.h"
#include "menus/main_menu/main_menu_view.h"
#include "menus/players_search/players_search_view.h"
#include "menus/players_search/search_player_card.h"
#include "menus/popups/choose_nickname_popup.h"
#include "menus/popups/menu_settings_popup.h"
#include "menus/popups/popup_frame.h"
#include "menus/popups/rate_star.h"
#include "menus/popups/rate_us_popup.h"
#include "menus/shops/battle_pass_view.h"
#include "menus/shops/shop_screens_builder.h"
#include "menus/shops/shop_view.h"
#include "menus/shops/skins_shop_view.h"
#include "menus/transitions/scene_transition.h"
#include "menus/transitions/window_transition_controller.h"
#include "menus/tutorial/tutorial_scenes.h"
#include "menus/tutorial/tutorial_sequences_file.h"
#include "menus/widgets/currency_view.h"
#include "menus/widgets/slider_mover.h"
#include "menus/widgets/tooltip_hint.h"
#include "publisher/cross_promo/banner/banner_manager.h"
#include "publisher/cross_promo/cross_promo_features.h"
#include "publisher/cross_promo/window/cross_promo_ui.h"

namespace app {
namespace {

using engine::Anchor;
using engine::Edges;
using engine::UiElement;
using engine::UiImage;
using engine::Vec2;
namespace Kit = Lumiro::UI::Kit;
namespace KitArt = Lumiro::UI::Kit::Art;
namespace KitPalette = Lumiro::UI::Kit::Palette;
namespace Styles = Lumiro::UI::Kit::TextStyles;

// Canvas units (reference pixels of the 1920 x 1080 layout).
constexpr float Margin = 40.f;
/// Reference units at the bottom of the menu kept free of controls: the banner shows there.
constexpr float BannerClearance = 170.f;
// Shared by the built card, the carousel's container and the width given to the scroller, so the
// three stay equal. The offsets inside BuildLevelCard are fixed numbers chosen for this size: the
// 372 wide preview leaves (420 - 372) / 2 = 24 on each side, the same as its gap at the top.
constexpr Vec2 LevelCardSize{420.f, 580.f};
// Three cards with the rows' spacing of 44 take 3 * 330 + 2 * 44 = 1078 of a row's 1400 units; a
// fourth would need 1452 and no longer fit.
constexpr Vec2 SearchCardSize{330.f, 300.f};

/// Anchors a part that already has its size: anchoring alone would take the size it was last laid
/// out at.
UiElement& Anchored(UiElement& element, Anchor anchor) {
    Vec2 size = element.Rect().SizeDelta();
    return element.Anchor(anchor).Size(size.x, size.y);
}

// The counterpart of Anchored for a bare RectTransform, such as the bar behind a SliderMover. Only
// the size is carried over, so callers set the anchored position afterwards, measured from the new
// anchor.
void ReAnchor(engine::RectTransform& rect, Anchor anchor) {
    Vec2 size = rect.SizeDelta();
    rect.SetAnchor(anchor);
    rect.SetSizeDelta(size);
}

/// A screen of the menu: a full-screen group the window switches fade and scale.
UiElement& Screen(UiElement& canvas, std::string_view name) {
    UiElement& screen = canvas.Empty(name).Stretch();
    // The group is added here so that the builders can fetch it with Get and pass it on to the
    // window switching or to their view.
    screen.GetObject().Add<engine::CanvasGroup>();
    return screen;
}

/// The cat's skeleton drawn in a canvas, `height` canvas units tall, standing on the element's bottom.
engine::SkeletonAnimation& UiCat(UiElement& parent, std::string_view name,
                                 const engine::SkeletonDataRef& data, float width, float height, float scale,
                                 std::string_view animation) {
    UiElement& cat = parent.Empty(name).Size(width, height);
    engine::Object& object = cat.GetObject();
    engine::SkeletonAnimation::Settings settings;
    // The animation is requested only if the skeleton data is there and contains it; otherwise the
    // settings keep their default. A null data reference is therefore never asked about its
    // animations.
    if (data && data->HasAnimation(animation)) settings.animation = std::string(animation);
    // Unscaled time keeps the cat moving even when the game's time scale is zero.
    settings.unscaledTime = true;
    // The graphic's offset below is measured from the element's centre, so it is minus half the
    // height: a 600 tall element gets -300, which is its bottom edge. Changing the height moves
    // the feet with it, while the drawn size depends on scale alone.
    auto& skeleton = object.Add<engine::SkeletonAnimation>(data, settings);
    // The skeleton's origin is between its feet: put it at the element's bottom.
    object.Add<engine::TriangleListGraphic>(
        engine::TriangleListGraphic::Settings{.scale = scale, .offset = {0.f, -height / 2.f}});
    return skeleton;
}

/// A soft oval shadow for a figure to stand on.
void GroundShadow(UiElement& parent, Vec2 size, Vec2 at) {
    auto& shadow = parent.Image("GroundShadow", KitArt::Shadow).Size(size.x, size.y).Position(at.x, at.y);
    shadow.Get<UiImage>().SetColor(KitPalette::Outline.WithAlpha(0.35f));
    // The shadow is decoration and must not catch presses meant for controls behind it.
    shadow.Get<UiImage>().SetRaycastTarget(false);
    // Without this the picture would keep its own proportions instead of being flattened to the
    // requested oval, such as 520 x 90 under the menu's cat.
    shadow.Get<UiImage>().preserveAspect = false;
}

/// A bar whose fill slides inside it (a SliderMover), with a caption over it.
Lumiro::UI::SliderMover& SlidingBar(UiElement& parent, std::string_view name, Vec2 size,
                                    engine::Color fillColor, engine::Label** caption) {
    // Three nested layers do the work: the track is the visible groove, the window inside it is a
    // mask, and the fill moves behind that mask. The SliderMover goes on the track's object, which
    // is why callers reach the whole bar through the returned slider's GetObject.
    UiElement& track = parent.Empty(name).Size(size.x, size.y).Sprite(KitArt::BarTrack);
    track.Get<UiImage>().SetRaycastTarget(false);
    UiElement& window = track.Empty("Window").Stretch(Edges::All(8.f)).Sprite("ui/builtin/rounded").Mask();
    window.Get<UiImage>().SetRaycastTarget(false);
    // The window is inset by 8 on every side, so the fill is 16 smaller in both directions: a 560
    // x 56 bar has a 544 x 40 fill. If the inset changes, this has to change too, or the fill no
    // longer matches its window.
    Vec2 inner = size - Vec2(16.f);
    UiElement& fill = window.Image("Fill", KitArt::BarFill).Anchor(Anchor::Left).Size(inner.x, inner.y);
    fill.Get<UiImage>().type = UiImage::Type::Sliced;
    fill.Get<UiImage>().SetColor(fillColor);
    fill.Get<UiImage>().SetRaycastTarget(false);
    // 0 % is one bar width to the left: the fill slides into view.
    fill.Rect().SetAnchoredPosition({-inner.x, 0.f});
    // The caption is a child of the track, not of the window, so the mask does not cut it, and
    // being created after the window it is drawn over the fill.
    UiElement& text = Kit::Text(track, "0/0", Styles::Caption, std::string(name) + "Text").Stretch();
    text.Get<engine::Label>().SetRaycastTarget(false);
    // The caption pointer is optional; a caller that passes null gets a bar whose text it cannot
    // reach from here.
    if (caption) *caption = &text.Get<engine::Label>();
    auto& slider = track.GetObject().Add<Lumiro::UI::SliderMover>();
    slider.SetParts(&fill.Rect(), &window.Rect());
    return slider;
}

/// A pressable card area: the picture, a button and the kit's tints.
engine::Button& CardButton(UiElement& element, engine::Color tint) {
    element.Sprite(KitArt::Card).Color(tint);
    return element.GetObject().Add<engine::Button>();
}

// --- the main screen --------------------------------------------------------------------------------

struct MainScreen {
    // The view is returned without its parts, because some of them belong to screens that are
    // built later. BuildMainMenuScene calls SetParts on it once those exist.
    Lumiro::MainMenuView* view = nullptr;
    engine::CanvasGroup* group = nullptr;
};

// Fills only the entries of parts whose widgets it creates: the player panel, the purse, the cat
// and the buttons. The shops, the carousel, the settings popup and the tooltip are added by the
// caller to the same struct.
MainScreen BuildMainScreen(UiElement& canvas, const MainMenuSceneLinks& links,
                           Lumiro::MainMenuView::Parts& parts) {
    UiElement& screen = Screen(canvas, "MainMenu");
    MainScreen made;
    made.group = screen.GetObject().Get<engine::CanvasGroup>();

    // The player: level badge, nickname, experience.
    UiElement& player = Anchored(Kit::Panel(screen, "PlayerPanel", {860.f, 200.f}), Anchor::TopLeft)
                            .Position(Margin, -Margin);
    UiElement& badge = player.Empty("LevelBadge")
                           .Anchor(Anchor::Left)
                           .Size(170, 170)
                           .Position(18, 4)
                           .Sprite(KitArt::LevelBadge, false);
    badge.Get<UiImage>().preserveAspect = true;
    parts.userLevelText = &Kit::Text(badge, "1", Styles::Heading, "PlayerLevelText")
                               .Stretch(Edges::All(24.f))
                               .Get<engine::Label>();
    UiElement& nick = Kit::Text(player, "", Styles::Heading, "NicknameText")
                          .Anchor(Anchor::TopLeft)
                          .Size(640, 76)
                          .Position(200, -22)
                          .Align(engine::HorizontalAlign::Left);
    // A nickname may be up to 40 characters long in the entry fields, so the text shrinks from 54
    // down to 26 to fit the 640 wide box.
    nick.Get<engine::Label>().SetAutoSize(26.f, 54.f);
    parts.nickNameText = &nick.Get<engine::Label>();
    UiElement& xpRow =
        player.Empty("ExperienceRow").Anchor(Anchor::BottomLeft).Size(540, 64).Position(200, 28);
    xpRow.Image("XpIcon", KitArt::IconXp).Anchor(Anchor::Left).Size(64, 64).Get<UiImage>().preserveAspect =
        true;
    parts.levelProgressSlider =
        &SlidingBar(xpRow, "ExperienceBar", {560.f, 56.f}, engine::Color::White, &parts.levelProgressText);
    // This is the track's rect, not the fill's. Moving the fill here would disturb the position
    // the SliderMover works with.
    auto& xpBar = *parts.levelProgressSlider->GetObject().Get<engine::RectTransform>();
    ReAnchor(xpBar, Anchor::Left);
    // The icon is 64 wide, so starting the bar at 80 leaves a gap of 16 between them.
    xpBar.SetAnchoredPosition({80.f, 0.f});

    // The purse and the settings, top right; the counters grow to the left.
    Anchored(Kit::IconButton(screen, "SettingsButton", KitArt::IconSettings, Kit::ButtonColor::Violet, 124.f),
             Anchor::TopRight)
        .Position(-Margin, -Margin);
    // The settings button ends 40 + 124 = 164 units from the right edge, so a pill whose right end
    // is at 200 clears it by 36. The coins reach down to 56 + 92 = 148, which leaves 20 before the
    // gems begin at 168.
    UiElement& coins =
        Anchored(Kit::Counter(screen, "Coins", KitArt::IconCoin, {270.f, 92.f}), Anchor::TopRight)
            .Position(-200, -56);
    UiElement& gems = Anchored(Kit::Counter(screen, "Gems", KitArt::IconGem, {270.f, 92.f}), Anchor::TopRight)
                          .Position(-200, -168);
    // Each counter becomes a button here, before the currency view fetches those buttons with Get.
    // The label is looked up as the object's name plus "Text", so renaming a counter also means
    // changing the "CoinsText" and "GemsText" lookups below.
    for (UiElement* counter : {&coins, &gems}) {
        engine::Object& o = counter->GetObject();
        o.Add<engine::Button>().tints = {};
        // The icon overlaps the pill's left end: keep it at the left as the pill grows.
        if (auto* label = Kit::FindPart(o, o.Name() + "Text"))
            label->Get<engine::Label>()->SetAutoSize(22.f, 52.f);
    }
    auto& currency = screen.GetObject().Add<Lumiro::UI::CurrencyView>(
        Lumiro::UI::CurrencyView::Settings{.currencyRectWidthMax = 470.f, .defaultSymbolsCount = 4});
    currency.SetParts({.moneyText = Kit::FindPart(coins.GetObject(), "CoinsText")->Get<engine::Label>(),
                       .diamondsText = Kit::FindPart(gems.GetObject(), "GemsText")->Get<engine::Label>(),
                       .rectMoney = &coins.Rect(),
                       .rectDiamonds = &gems.Rect(),
                       .moneyButton = coins.GetObject().Get<engine::Button>(),
                       .diamondsButton = gems.GetObject().Get<engine::Button>()});
    parts.currencyView = &currency;

    // The cat in its outfit, on the left, with its name plate above.
    UiElement& stage =
        screen.Empty("CatStage").Anchor(Anchor::Bottom).Size(700, 640).Position(-380, BannerClearance + 40);
    // The cat's element is 600 tall and centred on the stage, which puts the feet at -300. A
    // shadow 90 high centred at -270 covers -315 to -225, so the feet stand inside it. It is
    // created before the cat in order to be drawn behind it.
    GroundShadow(stage, {520.f, 90.f}, {0.f, -270.f});
    parts.skeleton = &UiCat(stage, "PlayerCat", links.catSkeleton, 700.f, 600.f, 330.f, "idle");

    // The season pass and the shops, on the right.
    UiElement& pass = screen.Empty("PassButton").Anchor(Anchor::Right).Size(600, 250).Position(-Margin, 90);
    // The whole card is the button, so the pass opens from a press on any free part of it, not
    // just from its title.
    parts.battlePassButton = &CardButton(pass, KitPalette::PanelLight);
    Kit::Text(pass, "SEASON PASS", Styles::Heading, "PassTitle")
        .Anchor(Anchor::Top)
        .Size(560, 80)
        .Position(0, -18);
    UiElement& passBadge = pass.Empty("PassLevelBadge")
                               .Anchor(Anchor::BottomLeft)
                               .Size(120, 120)
                               .Position(22, 24)
                               .Sprite(KitArt::IconStar, false);
    passBadge.Get<UiImage>().preserveAspect = true;
    parts.battlePassLevelText = &Kit::Text(passBadge, "0", Styles::Body, "PassLevelText")
                                     .Stretch(Edges::All(20.f))
                                     .Get<engine::Label>();
    parts.battlePassProgressSlider =
        &SlidingBar(pass, "StarsBar", {400.f, 60.f}, engine::Color::White, &parts.battlePassProgressText);
    // From the right edge of the 600 wide card, a 400 wide bar moved in by 30 covers 170 to 570.
    // The star badge takes 22 to 142 on the left, so the two stay apart.
    ReAnchor(*parts.battlePassProgressSlider->GetObject().Get<engine::RectTransform>(), Anchor::BottomRight);
    parts.battlePassProgressSlider->GetObject().Get<engine::RectTransform>()->SetAnchoredPosition(
        {-30.f, 52.f});
    // Positive offsets from the top right corner push the dot outwards, so it sticks out 14 units
    // over the card's edge. The view receives the dot's object, which carries the exclamation mark
    // as a child, so both are switched together.
    UiElement& passDot = pass.Empty("PassNotification")
                             .Anchor(Anchor::TopRight)
                             .Size(56, 56)
                             .Position(14, 14)
                             .Sprite("ui/builtin/round");
    passDot.Color(KitPalette::Coral);
    Kit::Text(passDot, "!", Styles::Body, "PassNotificationText").Stretch();
    parts.battlePassNotification = &passDot.GetObject();

    // The two shop buttons share the width of the pass card above: 290 + 20 + 290 = 600. The
    // offset of 310 is the SHOP button's width plus that gap, so resizing one button means
    // adjusting it.
    UiElement& skins = Anchored(Kit::Button(screen, "SkinsButton", "SKINS",
                                            {.color = Kit::ButtonColor::Blue, .size = {290.f, 128.f}}),
                                Anchor::Right)
                           .Position(-Margin - 310, -96);
    parts.skinsShopButton = skins.GetObject().Get<engine::Button>();
    UiElement& shop = Anchored(Kit::Button(screen, "ShopButton", "SHOP",
                                           {.color = Kit::ButtonColor::Coral, .size = {290.f, 128.f}}),
                               Anchor::Right)
                          .Position(-Margin, -96);
    parts.shopButton = shop.GetObject().Get<engine::Button>();
    UiElement& shopDot = shop.Empty("ShopNotification")
                             .Anchor(Anchor::TopRight)
                             .Size(48, 48)
                             .Position(10, 10)
                             .Sprite("ui/builtin/round");
    shopDot.Color(KitPalette::Gold);
    parts.shopNotification = &shopDot.GetObject();

    // PLAY does not start a race directly: it is handed to the view as levelsScrollerButton, the
    // way into the carousel. Its bottom edge sits exactly on BannerClearance, so the banner strip
    // below stays free.
    UiElement& play =
        Anchored(
            Kit::Button(screen, "PlayButton", "PLAY",
                        {.color = Kit::ButtonColor::Green, .size = {600.f, 180.f}, .text = Styles::Title}),
            Anchor::BottomRight)
            .Position(-Margin - 20, BannerClearance);
    parts.levelsScrollerButton = play.GetObject().Get<engine::Button>();
    // Looked up by name because no reference was kept when the button was made; the string must
    // match the name given above.
    parts.settingsButton = Kit::FindPart(screen.GetObject(), "SettingsButton")->Get<engine::Button>();

    // The promoted app's tile, under the player's panel, when the kit's cross-promotion runs.
    if (auto* promotion = VantorelSpace::CrossPromoFeatures::Current()) {
        Korrin::VantorelExternals::CrossPromo::CrossPromoWindowed::Build(
            screen, promotion->Settings().assetFolder, promotion->Devices().videos);
        // The tile is searched for after the build call and moved only if it was found, so a build
        // that makes no tile leaves the layout alone.
        if (engine::Object* tile = Kit::FindPart(screen.GetObject(), "CrossPromoTile")) {
            auto* rect = tile->Get<engine::RectTransform>();
            rect->SetAnchor(Anchor::TopLeft);
            // Horizontally this is 40 + 210 = 250. Vertically it is -40 - 200 - 170 = -410: the
            // margin, the player panel's height and a further 170 below the panel's lower edge. A
            // change to the panel's size has to be repeated here.
            rect->SetAnchoredPosition({Margin + 210.f, -Margin - 200.f - 170.f});
        }
    }

    made.view = &screen.GetObject().Add<Lumiro::MainMenuView>();
    return made;
}

// --- the carousel ---------------------------------------------------------------------------------------

Lumiro::UI::LevelCardView::Settings CardSettings() {
    // The difficulty sprites and colours are parallel lists of four. The pill is the same in every
    // entry, so only the colour tells the difficulties apart; a new difficulty needs an entry in
    // both lists.
    Lumiro::UI::LevelCardView::Settings s;
    s.backLayerRotationRange = {-5, 5};
    s.difficultySprites = {std::string(KitArt::Pill), std::string(KitArt::Pill), std::string(KitArt::Pill),
                           std::string(KitArt::Pill)};
    s.difficultyColors = {KitPalette::Green, KitPalette::Gold, KitPalette::Coral, KitPalette::Panel};
    return s;
}

/// One level card: a tilted back layer, the face with the picture, name, difficulty and best time, the
/// lock and the dimming of a side card.
Lumiro::UI::LevelCardView& BuildLevelCard(engine::Object& container) {
    // This runs as the scroller's buildCard callback and may be called after the scene has been
    // built, so it makes its own builder from the container's scene instead of relying on the one
    // in BuildMainMenuScene.
    engine::UiBuilder ui(container.GetScene());
    UiElement& root = ui.Wrap(container).Empty("LevelCard").Size(LevelCardSize.x, LevelCardSize.y);
    // A fully transparent image gives the whole card a surface that takes presses, while the back
    // layer and the face opt out of raycasts.
    root.GetObject().Add<UiImage>().SetColor(engine::Color::Clear);
    // Children are drawn in the order they are created: back layer, face, dimming, lock. Moving
    // one of these blocks changes what covers what.
    UiElement& back = root.Empty("BackLayer").Stretch().Sprite(KitArt::Card).Color(KitPalette::Gold);
    back.Get<UiImage>().SetRaycastTarget(false);
    UiElement& face = root.Empty("Face").Stretch().Sprite(KitArt::Card).Color(KitPalette::Card);
    face.Get<UiImage>().SetRaycastTarget(false);

    UiElement& frame = face.Empty("PreviewFrame")
                           .Anchor(Anchor::Top)
                           .Size(372, 300)
                           .Position(0, -24)
                           .Sprite("ui/builtin/rounded")
                           .Mask();
    frame.Color(Palette::Sky);
    // The location's art is twice as wide as high: centred, cut by the frame's mask.
    UiElement& preview = frame.Image("Preview", "backdrop/hill_far").Size(600, 300);
    // The art is stretched to exactly 600 x 300 whatever its own proportions. It matches the frame
    // in height, and the mask cuts (600 - 372) / 2 = 114 units from each side.
    preview.Get<UiImage>().preserveAspect = false;
    preview.Get<UiImage>().SetRaycastTarget(false);
    // The mark is created after the preview and inside the same masked frame, so it covers the
    // picture, and its 520 wide rays are trimmed to the frame. The rays and the question mark
    // share one parent, which the view gets as randomMark.
    UiElement& mark = frame.Empty("RandomMark").Stretch();
    mark.Image("Rays", KitArt::Rays)
        .Size(520, 520)
        .Color(KitPalette::Gold.WithAlpha(0.5f))
        .Get<UiImage>()
        .SetRaycastTarget(false);
    Kit::Text(mark, "?", Styles::Title, "RandomMarkText").Stretch().Get<engine::Label>().SetFontSize(180.f);

    UiElement& name =
        Kit::Text(face, "", Styles::OnCard, "LevelName").Anchor(Anchor::Top).Size(380, 64).Position(0, -334);
    name.Get<engine::Label>().SetFontSize(44.f);
    UiElement& difficulty = face.Empty("DifficultyPanel")
                                .Anchor(Anchor::Top)
                                .Size(230, 62)
                                .Position(0, -404)
                                .Sprite(KitArt::Pill);
    // Slicing keeps the pill's round ends undistorted when the sprite is stretched to 230 x 62.
    difficulty.Get<UiImage>().type = UiImage::Type::Sliced;
    UiElement& difficultyText =
        Kit::Text(difficulty, "Easy", Styles::Caption, "DifficultyText").Stretch(Edges::Symmetric(14.f, 4.f));

    UiElement& best = face.Empty("BestTime").Anchor(Anchor::Bottom).Size(300, 64).Position(0, 34);
    best.Image("Clock", KitArt::IconClock).Anchor(Anchor::Left).Size(56, 56).Get<UiImage>().preserveAspect =
        true;
    UiElement& bestText =
        Kit::Text(best, "", Styles::OnCard, "BestTimeText").Anchor(Anchor::Right).Size(230, 60);

    UiElement& dim = root.Empty("Dim")
                         .Stretch()
                         .Sprite("ui/builtin/rounded_flat")
                         .Color(KitPalette::Outline.WithAlpha(0.45f));
    dim.Get<UiImage>().SetRaycastTarget(false);
    // The dimming has its own group so that its strength can be changed without touching the
    // image's colour, whose alpha of 0.45 stays the upper limit. It lets presses through, so a
    // dimmed side card can still be pressed.
    auto& dimGroup = dim.GetObject().Add<engine::CanvasGroup>();
    dimGroup.SetBlocksRaycasts(false);

    // The lock comes after the dimming and is therefore drawn over it. Veil, padlock and text hang
    // under one object, so a single switch shows or hides them all.
    UiElement& lock = root.Empty("Lock").Stretch();
    lock.Empty("LockVeil")
        .Stretch()
        .Sprite("ui/builtin/rounded_flat")
        .Color(KitPalette::Dimmer)
        .Get<UiImage>()
        .SetRaycastTarget(false);
    UiElement& padlock = lock.Image("LockIcon", KitArt::Lock).Size(190, 190).Position(0, 40);
    padlock.Get<UiImage>().preserveAspect = true;
    padlock.Get<UiImage>().SetRaycastTarget(false);
    UiElement& lockText = Kit::Text(lock, "1", Styles::Heading, "LockText").Size(300, 80).Position(0, -110);

    auto& card = root.GetObject().Add<Lumiro::UI::LevelCardView>(CardSettings());
    // Best time, lock, back layer and random mark are passed as whole objects, so that a caption
    // goes along with its icon. All the pointers refer to children of this card and are valid as
    // long as the card is.
    card.SetParts({.levelNameText = &name.Get<engine::Label>(),
                   .difficultyText = &difficultyText.Get<engine::Label>(),
                   .bestTimeText = &bestText.Get<engine::Label>(),
                   .lockStateObjectText = &lockText.Get<engine::Label>(),
                   .levelPreviewImage = &preview.Get<UiImage>(),
                   .difficultyPanelImage = &difficulty.Get<UiImage>(),
                   .inactiveStateCanvas = &dimGroup,
                   .secondLayerRect = &back.GetObject(),
                   .bestTimeRect = &best.GetObject(),
                   .levelLockRect = &lock.GetObject(),
                   .randomMark = &mark.GetObject()});
    return card;
}

/// Cards are named by their place in the carousel (LevelCard0 is the first level, the random card
/// comes last), so that outside scripts can tap them.
class CardNamer final : public engine::Component {
protected:
    // Names are renewed every frame, after the regular updates, because the set of visible cards
    // and their positions can change as the carousel moves. A card at position 3 is called
    // LevelCard3 for as long as it stays there. The scroller is looked up on the same object, so
    // the namer has to be added next to it.
    void OnLateUpdate() override {
        auto* scroller = GetObject().Get<Lumiro::UI::LevelsScrollerView>();
        if (!scroller) return;
        for (const auto& [position, card] : scroller->VisibleCards())
            if (card) card->GetObject().SetName(fmt::format("LevelCard{}", position));
    }
};

// The back button is returned unconnected: its handler needs the window controller, which does not
// exist yet while the carousel is being built.
struct CarouselScreen {
    Lumiro::UI::LevelsScrollerView* view = nullptr;
    Lumiro::UI::LevelsScrollerAnimation* animation = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Button* back = nullptr;
};

// Chooses a picture name for a level card in three steps: the level's own preview if the art
// library has it, then the laboratory backdrop, then the hill. The last name is returned without
// asking the library.
std::string PreviewOf(engine::Engine& engine, const Lumiro::LevelManagement::LevelTemplate& level) {
    engine::ArtLibrary& art = engine.GetRenderer().Art();
    std::string preview = level.GetLocationPreview();
    // Art is looked up without a file extension, so everything from the last dot is dropped:
    // "city/roof.png" becomes "city/roof". The string is a local copy, so the level's template
    // keeps the full name. An empty preview goes straight to the fallbacks.
    if (auto dot = preview.rfind('.'); dot != std::string::npos) preview.resize(dot);
    if (!preview.empty() && art.Exists(preview)) return preview;
    std::string backdrop = "backdrops/laboratory_middle";
    if (art.Exists(backdrop)) return backdrop;
    return "backdrop/hill_far";
}

CarouselScreen BuildCarousel(UiElement& canvas) {
    UiElement& screen = Screen(canvas, "LevelsScroller");
    CarouselScreen made;
    made.group = screen.GetObject().Get<engine::CanvasGroup>();
    // The whole screen takes presses: a swipe anywhere moves the carousel.
    screen.GetObject().Add<UiImage>().SetColor(engine::Color::Clear);
    UiElement& veil =
        screen.Empty("Veil").Stretch().Sprite("ui/builtin/white").Color(KitPalette::Outline.WithAlpha(0.25f));
    // The veil covers the whole screen, so it has to let presses through to the transparent image
    // behind it, which is the one that receives swipes.
    veil.Get<UiImage>().SetRaycastTarget(false);
    veil.Get<UiImage>().preserveAspect = false;

    UiElement& header =
        Anchored(Kit::Ribbon(screen, "Header", "CHOOSE A LEVEL", 1000.f), Anchor::Top).Position(0, -36);
    UiElement& cards = screen.Empty("Cards").Size(LevelCardSize.x, LevelCardSize.y).Position(0, -10);
    UiElement& left =
        Anchored(Kit::IconButton(screen, "LeftArrow", KitArt::IconBack, Kit::ButtonColor::Gold, 136.f),
                 Anchor::Left)
            .Position(60, -40);
    UiElement& right =
        Anchored(Kit::IconButton(screen, "RightArrow", KitArt::IconNext, Kit::ButtonColor::Gold, 136.f),
                 Anchor::Right)
            .Position(-60, -40);
    UiElement& back =
        Anchored(Kit::IconButton(screen, "BackButton", KitArt::IconBack, Kit::ButtonColor::Violet, 124.f),
                 Anchor::TopLeft)
            .Position(Margin, -Margin);
    made.back = back.GetObject().Get<engine::Button>();

    // The preview callback is stored in the view's settings and is called after this function has
    // returned. It therefore captures this pointer by value, and not the local variable.
    engine::Engine* engine = &screen.GetObject().GetEngine();
    Lumiro::UI::LevelsScrollerView::Settings settings;
    settings.spacing = 160.f;
    settings.randomCardPreview = "backdrop/hill_far";
    settings.previewOf = [engine](const Lumiro::LevelManagement::LevelTemplate& level) {
        return PreviewOf(*engine, level);
    };
    auto& view = screen.GetObject().Add<Lumiro::UI::LevelsScrollerView>(settings);
    // The card builder and cardWidth belong together: the scroller is told the width of the cards
    // that BuildLevelCard makes.
    view.SetParts({.levelsContainer = &cards.Rect(),
                   .leftArrow = left.GetObject().Get<engine::Button>(),
                   .rightArrow = right.GetObject().Get<engine::Button>(),
                   .buildCard = [](engine::Object& container) -> Lumiro::UI::LevelCardView& {
                       return BuildLevelCard(container);
                   },
                   .cardWidth = LevelCardSize.x});
    screen.GetObject().Add<CardNamer>();
    auto& animation = screen.GetObject().Add<Lumiro::UI::LevelsScrollerAnimation>();
    // The animation and the scroller view share the container and the arrows, so both must be
    // given the same elements. The canvas rect is passed as well, next to the pieces to be moved.
    animation.SetParts({.canvasRect = &canvas.Rect(),
                        .header = &header.Rect(),
                        .cardsContainer = &cards.Rect(),
                        .leftArrow = &left.Rect(),
                        .rightArrow = &right.Rect(),
                        .backButton = &back.Rect()});
    made.view = &view;
    made.animation = &animation;
    return made;
}

// --- the players search -----------------------------------------------------------------------------------

Lumiro::SearchPlayerCard& BuildSearchCard(engine::Object& row, const engine::SkeletonDataRef& catSkeleton) {
    engine::UiBuilder ui(row.GetScene());
    // The card sits in a layout row that does not expand its children, so Width and Height are
    // given in addition to Size, as for the stars of the rating popup.
    UiElement& root = ui.Wrap(row)
                          .Empty("PlayerCard")
                          .Size(SearchCardSize.x, SearchCardSize.y)
                          .Width(SearchCardSize.x)
                          .Height(SearchCardSize.y)
                          .Sprite(KitArt::Card)
                          .Color(KitPalette::Card);
    root.Get<UiImage>().SetRaycastTarget(false);
    UiElement& well = root.Empty("Well")
                          .Anchor(Anchor::Top)
                          .Size(290, 190)
                          .Position(0, -18)
                          .Sprite("ui/builtin/rounded")
                          .Mask();
    well.Color(KitPalette::PanelLight);
    well.Get<UiImage>().SetRaycastTarget(false);
    auto& cat = UiCat(well, "Cat", catSkeleton, 290.f, 180.f, 130.f, "idle");
    // The cat's element is 180 tall, so its feet are at -90 from its centre; moving it down by 6
    // puts them at -96, right at the lower edge of the 190 tall well. The well's mask cuts
    // whatever reaches outside.
    cat.GetObject().Get<engine::RectTransform>()->SetAnchoredPosition({0.f, -6.f});
    UiElement& badge = root.Empty("LevelBadge")
                           .Anchor(Anchor::TopLeft)
                           .Size(86, 86)
                           .Position(-14, 14)
                           .Sprite(KitArt::LevelBadge, false);
    badge.Get<UiImage>().preserveAspect = true;
    UiElement& level = Kit::Text(badge, "1", Styles::Caption, "Level").Stretch(Edges::All(14.f));
    UiElement& nick =
        Kit::Text(root, "", Styles::OnCard, "Nickname").Anchor(Anchor::Bottom).Size(310, 60).Position(0, 24);
    nick.Get<engine::Label>().SetFontSize(34.f);
    // Equal bounds leave automatic sizing no room, so the nickname stays at 34 however long it is.
    nick.Get<engine::Label>().SetAutoSize(34.f, 34.f);
    auto& card = root.GetObject().Add<Lumiro::SearchPlayerCard>(
        Lumiro::SearchPlayerCard::Settings{.defaultNicknameTextWidth = 300.f});
    card.SetParts({.playerNicknameText = &nick.Get<engine::Label>(),
                   .playerLevelText = &level.Get<engine::Label>(),
                   .skeleton = &cat});
    return card;
}

// The field order matters, because BuildPlayersSearch returns this struct with a positional
// initializer.
struct SearchScreen {
    Lumiro::PlayersSearchView* view = nullptr;
    engine::Button* back = nullptr;
};

// Builds the search screen with two empty rows; the player cards are made later by the view,
// through the buildCard callback it is given here.
SearchScreen BuildPlayersSearch(UiElement& canvas, const MainMenuSceneLinks& links) {
    UiElement& screen = Screen(canvas, "PlayersSearch");
    Kit::Dimmer(screen, "SearchVeil", KitPalette::Outline.WithAlpha(0.6f));
    UiElement& panel = Kit::Panel(screen, "SearchPanel", {1500.f, 880.f}).Position(0, -20);

    UiElement& title = panel.Empty("SearchTitle").Anchor(Anchor::Top).Size(1100, 130).Position(0, -36);
    UiElement& titleText =
        Kit::Text(title, Lumiro::PlayersSearchView::WaitingText, Styles::Heading, "SearchTitleText")
            .Anchor(Anchor::Left)
            .Size(860, 110)
            .Align(engine::HorizontalAlign::Left);
    UiElement& counter =
        Kit::Text(title, "0/6", Styles::Number, "SearchCounter").Anchor(Anchor::Right).Size(220, 110);
    UiElement& complete =
        Anchored(Kit::Ribbon(panel, "SearchComplete", "PLAYERS FOUND!", 1000.f), Anchor::Top)
            .Position(0, -30);
    // The ribbon occupies the same place as the search title. Scaled to zero it is invisible but
    // still active, ready for the view to grow it when the search ends.
    complete.GetObject().SetLocalScale(0.f);

    auto row = [&](std::string_view name, float y) -> UiElement& {
        UiElement& r =
            panel.Row(name).Spacing(44).ChildAlignment(Anchor::Center).ExpandChildren(false, false);
        r.Anchor(Anchor::Center).Size(1400, SearchCardSize.y).Position(0, y);
        return r;
    };
    // The row centres are 350 apart and the cards 300 high, which leaves 50 between the rows. The
    // lower row ends at -240 - 150 = -390, or 50 above the panel's edge at -440.
    UiElement& top = row("TopRow", 110);
    UiElement& bottom = row("BottomRow", -240);
    UiElement& back =
        Anchored(Kit::IconButton(screen, "BackButton", KitArt::IconBack, Kit::ButtonColor::Violet, 124.f),
                 Anchor::TopLeft)
            .Position(Margin, -Margin);

    Lumiro::PlayersSearchView::Settings settings;
    settings.botsConnectionInterval = {0.15f, 0.4f};
    auto& view = screen.GetObject().Add<Lumiro::PlayersSearchView>(settings);
    // A copy for the callback to hold: cards are built when the view asks for them, and by then
    // the caller's links may be gone.
    engine::SkeletonDataRef cat = links.catSkeleton;
    view.SetParts({.titleText = &titleText.Get<engine::Label>(),
                   .titleCounter = &counter.Get<engine::Label>(),
                   .searchTitleGroup = &title.Rect(),
                   .titleSearchComplete = &complete.Rect(),
                   .topPlayersGroup = &top.Rect(),
                   .bottomPlayersGroup = &bottom.Rect(),
                   .canvasGroup = screen.GetObject().Get<engine::CanvasGroup>(),
                   .buildCard = [cat](engine::Object& r) -> Lumiro::SearchPlayerCard& {
                       return BuildSearchCard(r, cat);
                   }});
    return {&view, back.GetObject().Get<engine::Button>()};
}

// --- popups ---------------------------------------------------------------------------------------------

using Kit::BuildPopupFrame;
using Kit::PopupFrame;
using Kit::StyleToggleLabel;

// Shared by the settings popup and the first nickname popup, so both accept the same length and
// shrink long names in the same way.
UiElement& NicknameField(UiElement& parent, std::string_view name) {
    UiElement& field = parent.TextField(name, "Your nickname");
    auto& f = field.Get<engine::TextField>();
    f.characterLimit = 40;
    if (f.textLabel) f.textLabel->SetAutoSize(20.f, 44.f);
    return field;
}

Lumiro::MenuSettingsPopup& BuildSettingsPopup(engine::UiBuilder& ui, UiElement& canvas,
                                              Lumiro::UI::TooltipHint* hint) {
    PopupFrame made = BuildPopupFrame(canvas, "SettingsPopup", "SETTINGS", {1260.f, 860.f});
    UiElement& panel = *made.panel;
    // The style must be set before the toggles are created, since they are built from it. It
    // belongs to the caller's builder and is not put back here, so the new values stay in force
    // after this function returns.
    ui.style.toggleSize = 96.f;
    ui.style.fontSize = 44.f;
    ui.style.boxSprite = std::string(KitArt::Pill);
    ui.style.checkColor = KitPalette::Green;
    // Four switches in two columns make two rows. The cells need 2 * 520 + 20 = 1060 of the 1080
    // width and 2 * 120 + 20 = 260, the full height, so a third row would need a taller grid.
    UiElement& grid = panel.Grid({520.f, 120.f}, 2, "Switches")
                          .Spacing(20)
                          .Anchor(Anchor::Center)
                          .Size(1080, 260)
                          .Position(0, 90);
    UiElement& sound = grid.Toggle("SoundToggle", "Sound");
    UiElement& music = grid.Toggle("MusicToggle", "Music");
    UiElement& vibration = grid.Toggle("VibrationToggle", "Vibration");
    UiElement& fps = grid.Toggle("HighFpsToggle", "Smooth motion");
    for (UiElement* t : {&sound, &music, &vibration, &fps}) StyleToggleLabel(*t);

    // The field takes 700 and the button 360 of the 1100 wide row, with 40 left between them.
    UiElement& nickRow = panel.Empty("NicknameRow").Anchor(Anchor::Bottom).Size(1100, 120).Position(0, 90);
    UiElement& field = NicknameField(nickRow, "NicknameField").Anchor(Anchor::Left).Size(700, 110);
    UiElement& change = Anchored(Kit::Button(nickRow, "ChangeNicknameButton", "CHANGE",
                                             {.color = Kit::ButtonColor::Gold, .size = {360.f, 120.f}}),
                                 Anchor::Right);
    // Centred at -200 and 700 wide, the caption starts at -550, which is also the left end of the
    // 1100 wide row. Its base at 220 is 10 above the row's top at 90 + 120 = 210.
    Kit::Text(panel, "Nickname", Styles::Caption, "NicknameCaption")
        .Anchor(Anchor::Bottom)
        .Size(700, 50)
        .Position(-200, 220)
        .Align(engine::HorizontalAlign::Left);

    // The high frame rate switch drives the host's loop.
    engine::Engine& engine = made.root->GetObject().GetWorld().GetEngine();
    Lumiro::MenuSettingsPopup::Settings popupSettings;
    // Capturing a reference by reference binds to the engine itself and not to the local name, so
    // both callbacks remain valid after this function returns, for as long as the engine lives.
    popupSettings.refreshRate = [&engine] { return DisplayRefreshRate(engine); };
    popupSettings.setTargetFrameRate = [&engine](int rate) { SetTargetFrameRate(engine, rate); };
    auto& popup = made.root->GetObject().Add<Lumiro::MenuSettingsPopup>(std::move(popupSettings));
    popup.SetFrame(made.frame);
    popup.SetParts({.nicknameField = &field.Get<engine::TextField>(),
                    .tooltipHint = hint,
                    .nicknameChangeButton = change.GetObject().Get<engine::Button>(),
                    .soundToggle = &sound.Get<engine::Toggle>(),
                    .musicToggle = &music.Get<engine::Toggle>(),
                    .vibrationToggle = &vibration.Get<engine::Toggle>(),
                    .highFPSToggle = &fps.Get<engine::Toggle>()});
    // Popups start closed. The object is switched off last, when the component, its frame and its
    // parts are all in place.
    made.root->GetObject().SetActive(false);
    return popup;
}

Lumiro::ChooseNicknamePopup& BuildNicknamePopup(UiElement& canvas, Lumiro::UI::TooltipHint* hint) {
    PopupFrame made = BuildPopupFrame(canvas, "NicknamePopup", "YOUR NICKNAME", {1140.f, 640.f});
    UiElement& panel = *made.panel;
    Kit::Text(panel, "Pick the name your rivals will see", Styles::Body, "NicknamePrompt")
        .Size(1000, 70)
        .Position(0, 90);
    UiElement& field = NicknameField(panel, "NicknameField").Size(820, 110).Position(0, -30);
    UiElement& ok = Anchored(Kit::Button(panel, "NicknameOkButton", "OK",
                                         {.color = Kit::ButtonColor::Green, .size = {360.f, 128.f}}),
                             Anchor::Bottom)
                        .Position(0, 56);
    auto& popup = made.root->GetObject().Add<Lumiro::ChooseNicknamePopup>();
    popup.SetFrame(made.frame);
    // The field and the button fill the same roles as in the settings popup, and the tooltip is
    // the same shared object, so both popups show their hints in one place.
    popup.SetParts({.nicknameField = &field.Get<engine::TextField>(),
                    .tooltipHint = hint,
                    .nicknameChangeButton = ok.GetObject().Get<engine::Button>()});
    made.root->GetObject().SetActive(false);
    return popup;
}

// Built before the popups, since they receive a pointer to it.
Lumiro::UI::TooltipHint& BuildTooltip(UiElement& canvas) {
    UiElement& tooltip = canvas.Empty("Tooltip").Anchor(Anchor::Bottom).Size(1200, 120).Position(0, 150);
    // The hint lies on a canvas above the menu and the popups, so it must not block presses on
    // what it happens to cover.
    tooltip.GetObject().Add<engine::CanvasGroup>().SetBlocksRaycasts(false);
    UiElement& pill = tooltip.Empty("TooltipPill")
                          .Size(600, 100)
                          .Sprite(KitArt::Pill)
                          .Color(KitPalette::Outline.WithAlpha(0.9f));
    // The pill's rect is handed to the hint along with the label, so its size may change with the
    // text; slicing keeps the ends round at any width.
    pill.Get<UiImage>().type = UiImage::Type::Sliced;
    UiElement& text = Kit::Text(pill, "", Styles::Body, "TooltipText").Stretch(Edges::Symmetric(20.f, 10.f));
    text.Get<engine::Label>().SetWrap(true);
    auto& hint = tooltip.GetObject().Add<Lumiro::UI::TooltipHint>(
        Lumiro::UI::TooltipHint::Settings{.padding = {90.f, 44.f}});
    hint.SetParts(&text.Get<engine::Label>(), &pill.Rect());
    tooltip.GetObject().SetActive(false);
    return hint;
}

}  // namespace

// The order of the steps follows the pointers: tooltip before popups, window controller before
// shops, all screens before the main view's SetParts, and the views before the controller that
// links them. A step moved ahead of what it uses would pass on something that is not built yet.
void BuildMainMenuScene(engine::Scene& scene, const MainMenuSceneLinks& links) {
    scene.CreateObject("MainCamera")
        .Add<engine::Camera>(engine::Camera::Settings{.clearColor = Palette::Sky});
    engine::Object& context = scene.CreateObject("Context");
    // Added early but completed only near the end, when Construct gives it the touch blocker and
    // the controller.
    auto& bootstrapper = context.Add<Lumiro::Bootstrap::MainMenuSceneBootstrapper>(
        Lumiro::Bootstrap::MainMenuSceneBootstrapper::Settings{.setDefaultGraffiti = links.setDefaultGraffiti,
                                                               .mediation = links.mediation});

    engine::Object& generators = scene.CreateObject("Generators");
    auto& nicknames = generators.Add<Lumiro::Data::NicknameGenerator>(links.nicknames);
    auto& skins = generators.Add<Lumiro::SpineSkinGenerator>(links.skins);

    engine::UiBuilder ui(scene);
    BuildBackdrop(ui);
    UiElement& menu = ui.Canvas("MenuCanvas");
    // The sorting orders form one stack across this code: the popups at 20, the rating popup at
    // 30, hints and the touch blocker at 40, the transition cover at 90. A new canvas has to find
    // its place among them.
    engine::CanvasSettings popupSettings;
    popupSettings.sortingOrder = 20;
    UiElement& popups = ui.Canvas("PopupCanvas", popupSettings);
    engine::CanvasSettings hintSettings;
    hintSettings.sortingOrder = 40;
    UiElement& hints = ui.Canvas("HintCanvas", hintSettings);

    Lumiro::UI::TooltipHint& tooltip = BuildTooltip(hints);
    // A transparent full-screen image on the hint canvas catches presses before the menu and the
    // popups get them. It is left active here and handed to the bootstrapper, which makes it part
    // of the start-up.
    UiElement& blocker = hints.Empty("TouchBlocker").Stretch();
    blocker.GetObject().Add<UiImage>().SetColor(engine::Color::Clear);

    Lumiro::MainMenuView::Parts viewParts;
    MainScreen main = BuildMainScreen(menu, links, viewParts);
    CarouselScreen carousel = BuildCarousel(menu);
    SearchScreen search = BuildPlayersSearch(menu, links);
    Lumiro::MenuSettingsPopup& settings = BuildSettingsPopup(ui, popups, &tooltip);
    Lumiro::ChooseNicknamePopup& nickname = BuildNicknamePopup(popups, &tooltip);

    // The controller and the shops need each other: the shop builder takes a pointer to the
    // controller, and the controller takes the shops' groups. So it is added first, without
    // windows, and gets them in SetWindows after the shops are built.
    auto& windows = menu.GetObject().Add<Lumiro::UI::WindowTransitionController>();
    Lumiro::UI::ShopScreens shops = Lumiro::UI::BuildShopScreens(menu, popups,
                                                                 {.catSkeleton = links.catSkeleton,
                                                                  .catalogues = links.catalogues,
                                                                  .tooltipHint = &tooltip,
                                                                  .windows = &windows});
    windows.SetWindows({.mainMenuCanvas = main.group,
                        .levelsScrollerCanvas = carousel.group,
                        .skinShopCanvas = shops.skinsGroup,
                        .battlePassCanvas = shops.passGroup,
                        .shopCanvas = shops.shopGroup});
    viewParts.skinsShopView = shops.skins;
    viewParts.battlePassView = shops.pass;
    viewParts.shopView = shops.shop;
    // The purse opens the shop through a callback, because it was built before the shop existed.
    // The pointer is captured by value, as shops is a local of this function.
    if (viewParts.currencyView) viewParts.currencyView->SetShopOpener([shop = shops.shop] { shop->Open(); });
    viewParts.levelsScrollerView = carousel.view;
    viewParts.levelsScrollerAnimation = carousel.animation;
    viewParts.settingsPopup = &settings;
    viewParts.tooltipHint = &tooltip;
    main.view->SetParts(viewParts);
    main.view->SetOpeners({.showScroller = [&windows] { windows.SwitchMenuToScroller(false); }});
    // The flag gives the direction: false goes from the menu to the carousel, true goes back.
    carousel.back->OnClick.Connect(windows, [&windows] { windows.SwitchMenuToScroller(true); });
    // The players search is not among the windows given to the controller, so its back button
    // hides the view itself rather than asking for a window switch.
    search.back->OnClick.Connect(*search.view, [view = search.view] { view->Hide(); });

    // The controller receives the same view pointers as the main view did, so both act on the same
    // screens. Designated initializers must follow the order in which the struct declares its
    // fields.
    Lumiro::LevelManagement::MainMenuMVController::Links controllerLinks{
        .levelsScrollerView = carousel.view,
        .playersSearchView = search.view,
        .mainMenuView = main.view,
        .skinsShopView = shops.skins,
        .battlePassView = shops.pass,
        .shopView = shops.shop,
        .nicknameGenerator = &nicknames,
        .skinGenerator = &skins,
        .settingsPopup = &settings,
        .chooseNicknamePopup = &nickname,
        .transitionTemplate = MenuTransitionTemplate,
        .playSceneData = links.levelScene};
    auto& controller = context.Add<Lumiro::LevelManagement::MainMenuMVController>(controllerLinks);
    bootstrapper.Construct(&blocker.GetObject(), &controller);

    if (links.tutorials)
        Lumiro::Tutorial::BuildMenuTutorial(scene, links.tutorials->mainMenu,
                                            {.levelsScrollerView = carousel.view});
    // The cheats are attached to the main screen's object, so they fade and scale with that screen
    // and do not show over the carousel or the shops.
    if (links.developer) Lumiro::BuildMenuCheats(ui.Wrap(main.group->GetObject()), main.view);
    // The banner shows in the menu only (never in a race, never after no-ads), in the strip at the
    // bottom that the controls keep clear of. The manager makes an object of its own in the scene.
    Lumiro::BannerManager::AddTo(context);

    auto& sceneContext = context.Add<engine::SceneContext>();
    // The links are copied into the installer, since it may run after the caller's struct is gone.
    // The controller is captured by reference because it is a component of the same context
    // object.
    sceneContext.AddInstaller([links, &controller](engine::Container& c) {
        // A service that was not supplied stays unbound, so the container never holds a binding to
        // null.
        if (links.scenes) c.BindInstance(*links.scenes);
        if (links.music) c.BindInstance(*links.music);
        c.Bind<Lumiro::UI::IMainMenuController>().FromInstance(controller);
    });
}

// Turns a bare object into a self-contained transition: its own canvas above all the others built
// here, one group and a cover. The SceneTransition gets the group and fades the cover through it.
void BuildMenuTransition(engine::Object& root) {
    root.Add<engine::RectTransform>();
    engine::CanvasSettings settings;
    settings.sortingOrder = 90;
    root.Add<engine::Canvas>(settings);
    // The group starts at 0, so the cover is invisible until the transition raises it.
    auto& group = root.Add<engine::CanvasGroup>(0.f);
    engine::Object& cover = root.CreateChild("Cover");
    // Negative insets let the cover reach 4 units past each side, so no strip of the scene shows
    // at the screen's edges.
    cover.Add<engine::RectTransform>().Stretch(Edges::All(-4.f));
    cover.Add<UiImage>("ui/builtin/white").SetColor(KitPalette::Outline);
    root.Add<Lumiro::SceneTransition>().SetCanvasGroup(&group);
}

// Builds the popup on a root of its own instead of the menu's popup canvas, so it needs nothing
// from BuildMainMenuScene except a skeleton.
void BuildRateUsPopup(engine::Object& root, const engine::SkeletonDataRef& catSkeleton) {
    root.Add<engine::RectTransform>();
    engine::CanvasSettings settings;
    settings.sortingOrder = 30;
    root.Add<engine::Canvas>(settings);
    engine::UiBuilder ui(root.GetScene());
    UiElement& canvas = ui.Wrap(root);
    PopupFrame made = BuildPopupFrame(canvas, "RatePopup", "ENJOYING LUMIRO?", {1200.f, 820.f});
    UiElement& panel = *made.panel;
    UiElement& stage = panel.Empty("CatStage").Anchor(Anchor::Left).Size(360, 460).Position(40, -10);
    auto& cat = UiCat(stage, "RateCat", catSkeleton, 360.f, 440.f, 240.f, "win");
    // The cat's stage ends 400 units from the panel's left edge, at -600 + 400 = -200 from the
    // centre. The 720 wide texts and stars centred at 170 begin at -190, just to the right of it.
    Kit::Text(panel, "Tap a star to rate the game", Styles::Body, "RatePrompt")
        .Size(720, 70)
        .Position(170, 130);

    UiElement& stars =
        panel.Row("Stars").Spacing(16).ChildAlignment(Anchor::Center).ExpandChildren(false, false);
    stars.Size(720, 140).Position(170, 10);
    std::vector<Lumiro::RateStar*> rateStars;
    // Counting from 1 makes the names match the rating, Star1 to Star5, and the stars are
    // collected in that order for the popup. Five stars with their gaps take 5 * 124 + 4 * 16 =
    // 684 of the row's 720 units.
    for (int i = 1; i <= 5; ++i) {
        UiElement& star = stars.Empty(fmt::format("Star{}", i)).Size(124, 124).Width(124).Height(124);
        star.GetObject().Add<UiImage>(KitArt::IconStar).SetColor(KitPalette::Outline.WithAlpha(0.45f));
        auto& button = star.GetObject().Add<engine::Button>();
        // Each star is two pictures: a dim one that is always there and takes the press, and a
        // bright one stretched over it that RateStar gets as its lit part. The bright one ignores
        // raycasts, so the button below works whether it is shown or not.
        UiElement& lit = star.Image("Lit", KitArt::IconStar).Stretch();
        lit.Get<UiImage>().SetRaycastTarget(false);
        auto& rateStar = star.GetObject().Add<Lumiro::RateStar>();
        rateStar.SetParts(&lit.GetObject(), &button);
        rateStars.push_back(&rateStar);
    }
    UiElement& rate = Anchored(Kit::Button(panel, "RateButton", "RATE",
                                           {.color = Kit::ButtonColor::Green, .size = {380.f, 128.f}}),
                               Anchor::Bottom)
                          .Position(170, 60);

    auto& popup = made.root->GetObject().Add<Lumiro::RateUsPopup>();
    popup.SetFrame(made.frame);
    popup.SetParts({.skeleton = &cat,
                    .catSkinParts = {"Skins/Skins_Tabby", "Hat/Crown", "Face/Smile", "Body/Scarf"},
                    .rateButton = rate.GetObject().Get<engine::Button>(),
                    .rateStars = rateStars});
    // Only the popup inside the canvas is switched off; the root with its canvas stays active.
    made.root->GetObject().SetActive(false);
}

}  // namespace app
