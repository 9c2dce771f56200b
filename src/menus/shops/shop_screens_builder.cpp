/*
 * Builds the object trees of the offers shop, the skins shop and the season pass in code, with the
 * reward popup of the pass, and hands the finished parts to their views. Each screen starts from
 * Screen, gets a back button and a purse, and registers second placements with an
 * OrientationLayout for tall screens. Cards of the skins shop and the pass are not made here at
 * once: their views receive builder functions to call. The repository is not known at this stage,
 * so null is passed in its place to the offers. BuildShopScreens runs the three builders and links
 * the skins shop to the pass.
 */
#include "menus/shops/shop_screens_builder.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/scene/object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/triangle_list_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "foundation/template/battle_pass/battle_pass_config.h"
#include "foundation/template/offers/shop_offers_config.h"
#include "gameplay/catalogues/shop_catalogues.h"
#include "menus/kit/kit_art.h"
#include "menus/kit/kit_builder.h"
#include "menus/kit/kit_palette.h"
#include "menus/kit/text_styles.h"
#include "menus/shops/battle_pass_card.h"
#include "menus/shops/battle_pass_view.h"
#include "menus/shops/get_reward_view.h"
#include "menus/shops/shop_item_card.h"
#include "menus/shops/shop_item_view.h"
#include "menus/shops/shop_sorting_button.h"
#include "menus/shops/shop_tab.h"
#include "menus/shops/shop_view.h"
#include "menus/shops/skins_shop_button_ui.h"
#include "menus/shops/skins_shop_view.h"
#include "menus/widgets/banner_clearance.h"
#include "menus/widgets/currency_view.h"
#include "menus/widgets/orientation_layout.h"
#include "menus/widgets/reward_flyer.h"
#include "menus/widgets/scale_to_fit.h"
#include "menus/widgets/slider_mover.h"
#include "menus/widgets/swipe_provider_handler.h"

namespace Lumiro::UI {
namespace {

using engine::Anchor;
using engine::Edges;
using engine::UiElement;
using engine::UiImage;
using engine::Vec2;
namespace Art = Kit::Art;
namespace Palette = Kit::Palette;
namespace Styles = Kit::TextStyles;

constexpr float Margin = 40.f;
constexpr float OfferPitch = 416.f;  ///< A card and the gap after it.
constexpr const char* Round = "ui/builtin/round";
constexpr const char* Rounded = "ui/builtin/rounded";

// Moves an element to another anchor without changing its size. The size is read before the anchor
// changes and written back after it, so the kit's buttons, counters and ribbons keep the size they
// were made with. Meant for elements of fixed size, whose SizeDelta is that size.
UiElement& Anchored(UiElement& element, Anchor anchor) {
    Vec2 size = element.Rect().SizeDelta();
    return element.Anchor(anchor).Size(size.x, size.y);
}

/// Stretches an element inside its parent, `left`, `bottom`, `right` and `top` in from the edges.
UiElement& Inset(UiElement& element, float left, float bottom, float right, float top) {
    auto& rect = element.Rect();
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetPivot({0.5f, 0.5f});
    // The far corner's offset is negative because it is measured from the parent's top right
    // corner inwards: insets of 24, 24, 24 and 136 become {24, 24} and {-24, -136}.
    rect.SetOffsets({left, bottom}, {-right, -top});
    return element;
}

// For pictures and texts that lie over a button or a scrolled list, so that they don't take the
// tap or the drag meant for what is under them. It reaches the components on this one object, not
// its children, so a text inside a picture needs a call of its own.
void NoRaycast(UiElement& element) {
    if (auto* image = element.GetObject().Get<UiImage>()) image->SetRaycastTarget(false);
    if (auto* label = element.GetObject().Get<engine::Label>()) label->SetRaycastTarget(false);
}

// The canvas group added here is the one the three screen builders fetch straight afterwards and
// return through their `group` argument, so it has to be in place before they ask for it.
UiElement& Screen(UiElement& canvas, std::string_view name) {
    UiElement& screen = canvas.Empty(name).Stretch();
    screen.GetObject().Add<engine::CanvasGroup>();
    // Takes the taps that would reach the main menu behind.
    screen.GetObject().Add<UiImage>().SetColor(Palette::Outline.WithAlpha(0.55f));
    return screen;
}

/// The part of a screen above the banner's strip at the bottom (its height follows the screen's
/// shape): what reaches down to the bottom goes in here.
UiElement& AboveBanner(UiElement& screen) {
    UiElement& area = screen.Empty("BannerSafeArea").Stretch();
    area.GetObject().Add<BannerClearance>(BannerClearance::Settings{.minimum = 0.f});
    return area;
}

// Makes a cat that can be drawn inside the UI: the skeleton animates, and the graphic beside it on
// the same object draws it at `scale`. The returned skeleton is what the views dress, and its
// object carries the rect to move.
engine::SkeletonAnimation& UiCat(UiElement& parent, std::string_view name,
                                 const engine::SkeletonDataRef& data, Vec2 size, float scale,
                                 std::string_view animation) {
    UiElement& cat = parent.Empty(name).Size(size.x, size.y);
    engine::Object& object = cat.GetObject();
    engine::SkeletonAnimation::Settings settings;
    // With no skeleton data, or data without this animation, the setting stays at its default
    // instead of naming an animation that can't be found.
    if (data && data->HasAnimation(animation)) settings.animation = std::string(animation);
    settings.unscaledTime = true;
    auto& skeleton = object.Add<engine::SkeletonAnimation>(data, settings);
    // The offset lowers the drawing by half the element's height, 120 units for a cat 240 high, so
    // that the skeleton's origin falls on the bottom edge of its box rather than in the middle.
    object.Add<engine::TriangleListGraphic>(
        engine::TriangleListGraphic::Settings{.scale = scale, .offset = {0.f, -size.y / 2.f}});
    return skeleton;
}

// What the screens need of the purse once it is built. The offers shop takes the view alone, the
// skins shop also the rect that slides in, and the pass the two icons as well. The pointers belong
// to the scene's objects.
struct Purse {
    CurrencyView* view = nullptr;
    engine::Object* coinIcon = nullptr;
    engine::Object* gemIcon = nullptr;
    engine::RectTransform* rect = nullptr;
};

/// The coins and gems, top right of a screen.
Purse MakePurse(UiElement& screen, std::string_view name) {
    // The counters are placed from the right edge: the gems take the last 280 units and the coins
    // end at 310, which leaves a gap of 30. Should both widen to the 300 set below, 10 units still
    // part them.
    UiElement& purse =
        screen.Empty(name).Anchor(Anchor::TopRight).Size(620, 100).Position(-Margin, -Margin - 10);
    UiElement& coins =
        Anchored(Kit::Counter(purse, "Coins", Art::IconCoin, {280.f, 92.f}), Anchor::Right).Position(-310, 0);
    UiElement& gems = Anchored(Kit::Counter(purse, "Gems", Art::IconGem, {280.f, 92.f}), Anchor::Right);
    auto& view = purse.GetObject().Add<CurrencyView>(
        CurrencyView::Settings{.currencyRectWidthMax = 300.f, .defaultSymbolsCount = 5});
    // The texts and icons are found by names formed from the counter's own: "Coins" gives
    // "CoinsText" and "CoinsIcon". The result is used without a null test, so a counter can't be
    // renamed without its lookups.
    view.SetParts({.moneyText = Kit::FindPart(coins.GetObject(), "CoinsText")->Get<engine::Label>(),
                   .diamondsText = Kit::FindPart(gems.GetObject(), "GemsText")->Get<engine::Label>(),
                   .rectMoney = &coins.Rect(),
                   .rectDiamonds = &gems.Rect()});
    return {&view, Kit::FindPart(coins.GetObject(), "CoinsIcon"), Kit::FindPart(gems.GetObject(), "GemsIcon"),
            &purse.Rect()};
}

UiElement& BackButton(UiElement& screen) {
    return Anchored(Kit::IconButton(screen, "BackButton", Art::IconBack, Kit::ButtonColor::Violet, 124.f),
                    Anchor::TopLeft)
        .Position(Margin, -Margin);
}

// The same colours as the selected backgrounds in CardLooks and the unlock colours given to the
// skins shop's view. Change them together, or one way of payment will look different in the two
// shops.
engine::Color UnlockColor(Corvel::ShopItemUnlockType type) {
    switch (type) {
        case Corvel::ShopItemUnlockType::Money:
            return Palette::Gold;
        case Corvel::ShopItemUnlockType::Diamonds:
            return Palette::Blue;
        case Corvel::ShopItemUnlockType::Ad:
            return Palette::Coral;
        case Corvel::ShopItemUnlockType::Battlepass:
            return Palette::PanelLight;
        case Corvel::ShopItemUnlockType::Default:
            return Palette::Green;
    }
    // Reached by a value outside the enumerators alone. With no default in the switch, a compiler
    // can warn when a new unlock type is added and not handled.
    return Palette::Card;
}

// --- the offers shop ----------------------------------------------------------------------------------

ShopItemView& BuildOfferCard(UiElement& row, int index, const Corvel::ShopItem& offer,
                             const engine::SkeletonDataRef& cat, const Shop::ShopCatalogues& catalogues) {
    // Cards stand 416 units apart with 40 before the first: card 0 starts at 40 and ends at 420,
    // card 1 starts at 456, which leaves 36 between them. BuildOffersShop counts on the same
    // numbers for the width of the strip.
    UiElement& card = row.Empty(fmt::format("OfferCard{}", index))
                          .Anchor(Anchor::Left)
                          .Size(380, 640)
                          .Position(40.f + OfferPitch * static_cast<float>(index), 0.f);
    card.Sprite(Art::Card).Color(Palette::Card);
    UiElement& band = card.Empty("Band").Anchor(Anchor::Top).Size(380, 110).Sprite(Art::Card);
    band.Color(UnlockColor(offer.ShopItemUnlockType()));
    NoRaycast(band);
    Kit::Text(band, offer.title.empty() ? "OFFER" : offer.title, Styles::Body, "OfferTitle")
        .Stretch(Edges::Symmetric(16.f, 8.f));
    Kit::Text(card, offer.IsPermanent() ? "ONCE" : "DAILY", Styles::Caption, "OfferKind")
        .Anchor(Anchor::Top)
        .Size(200, 44)
        .Position(0, -118)
        .TextColor(Palette::TextDark)
        .Outline(Palette::Card, 0.f);

    UiElement& goods = card.Empty("Goods").Anchor(Anchor::Center).Size(340, 300).Position(0, 10);
    // `line` counts the rows stacked so far and places the next one; `skins` notes that the pack
    // needs the cat. Skins take no row, however many there are, because one cat wears them all.
    bool skins = false;
    int line = 0;
    for (const auto& reward : offer.RewardsPack()) {
        if (reward.RewardType == Corvel::RewardType::Skin ||
            reward.RewardType == Corvel::RewardType::SkinSet) {
            skins = true;
            continue;
        }
        if (reward.RewardType == Corvel::RewardType::Graffiti) continue;
        // Skins and graffiti have left the loop body by now, so what isn't money is drawn with the
        // gem.
        bool coins = reward.RewardType == Corvel::RewardType::Money;
        // Rows are 100 high and 110 apart: the first stands at 0, the second at -110, the third at
        // -220.
        UiElement& entry = goods.Empty(fmt::format("Reward{}", line))
                               .Size(320, 100)
                               .Position(0, -static_cast<float>(line) * 110.f);
        entry.Image("Icon", coins ? Art::IconCoin : Art::IconGem).Anchor(Anchor::Left).Size(96, 96);
        Kit::Text(entry, fmt::format("+{}", reward.RewardValue), Styles::Heading, "Amount")
            .Anchor(Anchor::Right)
            .Size(210, 90)
            .Align(engine::HorizontalAlign::Left);
        ++line;
    }
    if (offer.IsNoAds()) {
        Kit::Text(goods, "NO ADS", Styles::Heading, "NoAds")
            .Size(320, 90)
            .Position(0, -static_cast<float>(line) * 110.f);
        ++line;
    }
    // Stays null for a pack without skins, and the view then has no cat to dress. With rows and a
    // cat together, the goods move up to 60 and the cat down by 70, so the amounts stand over it.
    // Rows alone are centred by lifting the block 55 for each row after the first: two rows at 0
    // and -110 have their middle at -55, so the block goes from 10 to 65.
    engine::SkeletonAnimation* preview = nullptr;
    if (skins) {
        UiElement& stage = goods.Empty("Preview").Stretch();
        preview = &UiCat(stage, "OfferCat", cat, {300.f, 280.f}, 150.f, "idle");
        preview->GetObject().Get<engine::RectTransform>()->SetAnchoredPosition({0.f, line > 0 ? -70.f : 0.f});
        if (line > 0) goods.Rect().SetAnchoredPosition({0.f, 60.f});
    } else if (line > 0) {
        // Centre the lines.
        goods.Rect().SetAnchoredPosition({0.f, 10.f + static_cast<float>(line - 1) * 55.f});
    }

    // These are the looks of a free offer; the cases replace what differs. An ad offer sets no
    // icon, so its view stays empty and the button carries text alone.
    std::string caption = "FREE";
    std::string_view icon;
    Kit::ButtonColor color = Kit::ButtonColor::Green;
    switch (offer.ShopItemUnlockType()) {
        case Corvel::ShopItemUnlockType::Money:
            caption = fmt::format("{}", offer.Cost());
            icon = Art::IconCoin;
            color = Kit::ButtonColor::Gold;
            break;
        case Corvel::ShopItemUnlockType::Diamonds:
            caption = fmt::format("{}", offer.Cost());
            icon = Art::IconGem;
            color = Kit::ButtonColor::Blue;
            break;
        case Corvel::ShopItemUnlockType::Ad:
            caption = "WATCH AD";
            color = Kit::ButtonColor::Coral;
            break;
        default:
            break;
    }
    UiElement& buy =
        Anchored(Kit::Button(card, fmt::format("OfferBuyButton{}", index), caption,
                             {.color = color, .size = {320.f, 112.f}, .icon = icon, .text = Styles::Body}),
                 Anchor::Bottom)
            .Position(0, 30);
    // Has the anchor, size and position of the buy button, because it takes the button's place.
    // The view keeps one of the two visible: the mark is the card's received state, and the button
    // is listed in offIfReceived.
    UiElement& received = card.Empty("Received").Anchor(Anchor::Bottom).Size(320, 112).Position(0, 30);
    received.Sprite(Art::Pill).Color(Palette::Outline.WithAlpha(0.75f));
    Kit::Text(received, offer.IsPermanent() ? "RECEIVED" : "COME BACK TOMORROW", Styles::Caption,
              "ReceivedText")
        .Stretch(Edges::Symmetric(14.f, 6.f));
    UiElement& badge =
        card.Empty("NewBadge").Anchor(Anchor::TopRight).Size(56, 56).Position(14, 14).Sprite(Round);
    badge.Color(Palette::Coral);
    Kit::Text(badge, "!", Styles::Body, "NewBadgeText").Stretch();

    // The buy button lies on a strip that scrolls sideways, so the purchase listens to this
    // handler and not to the button's own click. A drag that starts on the button then scrolls the
    // offers instead of buying one.
    auto& tap =
        buy.GetObject().Add<SwipeProviderHandler>(SwipeProviderHandler::Settings{.dragThreshold = 20.f});
    tap.SetListeningButton(buy.GetObject().Get<engine::Button>());
    auto& view = card.GetObject().Add<ShopItemView>();
    view.SetParts(
        {.buyTap = &tap,
         .skeleton = preview,
         .isCardReceivedState = true,
         .buttonReceivedState = nullptr,
         .cardReceivedState = &received.GetObject(),
         .notActivateNotification =
             offer.ShopItemUnlockType() == Corvel::ShopItemUnlockType::Default ? &badge.GetObject() : nullptr,
         .offIfReceived = {&buy.GetObject()}});
    // The view keeps the address of the offer, so it must refer to the catalogue's own element and
    // never to a copy. The null repository is filled in later by ShopItemView::Initialize from the
    // shop view.
    view.SetOffer(&offer, nullptr, catalogues.skins.get());
    // For a paid offer the view was given no pointer to the badge and can't hide it, so it is
    // hidden here for good. For a free offer Initialize decides.
    if (offer.ShopItemUnlockType() != Corvel::ShopItemUnlockType::Default) badge.GetObject().SetActive(false);
    received.GetObject().SetActive(false);
    return view;
}

// Builds the frame, the scrolled strip and one card for each offer, then gathers the cards for the
// view. Without catalogues the screen is still made, with an empty strip. The address of each
// offer is kept by its card, so the offers list must not be resized or freed while the screen
// lives.
ShopView& BuildOffersShop(UiElement& canvas, const ShopScreensLinks& links, engine::CanvasGroup** group) {
    UiElement& screen = Screen(canvas, "OffersShop");
    *group = screen.GetObject().Get<engine::CanvasGroup>();
    // Starts at 190, clear of the back button, which covers 40 to 164.
    Anchored(Kit::Ribbon(screen, "ShopTitle", "SHOP", 560.f), Anchor::TopLeft).Position(190, -36);
    UiElement& back = BackButton(screen);
    Purse purse = MakePurse(screen, "ShopPurse");

    UiElement& frame = Inset(AboveBanner(screen).Empty("OffersFrame"), Margin, 0.f, Margin, 220.f);
    UiElement& list = frame.ScrollView("OffersList", false);
    // On a tall screen the offers stand in two rows, each card over the next, and the list is drawn
    // larger to fill the height; the strip still scrolls sideways, half as long.
    constexpr float RowPitch = 640.f + OfferPitch - 380.f;  // A card's height and the gap between columns.
    // RowPitch comes to 640 + 416 - 380 = 676, so this is 2 * 676 + 60 = 1412. Two cards and the
    // gap of 36 take 1316 of it, which leaves 48 above and 48 below.
    constexpr float TallRows = 2.f * RowPitch + 60.f;       // What the zoomed list is laid out for.
    constexpr float TallZoom = 2.f;
    auto& orientation = screen.GetObject().Add<OrientationLayout>();
    // `list` is the content that scrolls; its parent is the scroll area, and that is what has to
    // be zoomed.
    orientation.Add(*list.GetObject().Parent(), OrientationLayout::Placement::Zoom(TallRows, TallZoom));
    std::size_t count =
        links.catalogues && links.catalogues->offers ? links.catalogues->offers->Offers.size() : 0;
    // For five columns this gives 5 * 416 + 40 = 2120. The last card ends at 2084, so the strip
    // closes with the same gap of 36 that stands between cards.
    auto stripWidth = [](std::size_t columns) { return OfferPitch * static_cast<float>(columns) + 40.f; };
    UiElement& strip = list.Empty("OfferStrip").Width(stripWidth(count)).Flexible(-1.f, 1.f);
    orientation.Switched.Connect(
        strip.GetObject(), [element = &strip.Get<engine::LayoutElement>(), stripWidth, count](bool tall) {
            // On a tall screen two offers share a column, rounded up so that an odd last one still
            // has its own: five offers need three columns, 1288 units. The element is the strip's
            // own, and the connection is tied to the strip's object.
            element->preferredWidth = stripWidth(tall ? (count + 1) / 2 : count);
        });
    std::vector<ShopItemView*> items;
    if (links.catalogues && links.catalogues->offers) {
        int i = 0;
        for (const auto& offer : links.catalogues->offers->Offers) {
            ShopItemView& item = BuildOfferCard(strip, i, offer, links.catSkeleton, *links.catalogues);
            // Down the columns, so the offers keep their order as the strip scrolls.
            auto tall = OrientationLayout::Placement::Of(*item.GetObject().Get<engine::RectTransform>());
            // Offers 0 and 1 share column 0, offers 2 and 3 column 1. The even one stands 338
            // above the middle and the odd one 338 below it, so offer 3 gets x 456 and y -338. The
            // rest of the placement is copied from the wide one.
            int column = i / 2;
            tall.anchoredPosition = {40.f + OfferPitch * static_cast<float>(column),
                                     i % 2 == 0 ? RowPitch / 2.f : -RowPitch / 2.f};
            orientation.Add(item.GetObject(), tall);
            items.push_back(&item);
            ++i;
        }
    }
    auto& view = screen.GetObject().Add<ShopView>();
    view.SetParts({.backButton = back.GetObject().Get<engine::Button>(),
                   .currency = purse.view,
                   .scrollRect = &frame.Rect(),
                   .windowTransition = links.windows,
                   .tooltipHint = links.tooltipHint,
                   .shopItems = items});
    return view;
}

// --- the skins shop --------------------------------------------------------------------------------------

ShopItemCard::Settings CardLooks() {
    // Each unlock type has a pale look at rest and a strong one while selected, over the same
    // picture, so selecting a card changes its tint and not its shape. lockedBackground and
    // freeBackgroundActive form a pair as well: ShopItemCard::Initialize takes them for items
    // outside the four named unlock types.
    ShopItemCard::Settings s;
    auto look = [](engine::Color c) { return ShopItemCard::Look{std::string(Art::Card), c}; };
    auto lit = [](engine::Color c) { return ShopItemCard::Look{std::string(Art::Card), c}; };
    s.moneyBackground = look(Palette::Card);
    s.moneyBackgroundActive = lit(Palette::Gold);
    s.diamondBackground = look(Palette::Row);
    s.diamondBackgroundActive = lit(Palette::Blue);
    s.adBackground = look(engine::Color::Hex(0xffe6dcff));
    s.adBackgroundActive = lit(Palette::Coral);
    s.battlePassBackground = look(engine::Color::Hex(0xe6dcffff));
    s.battlePassBackgroundActive = lit(Palette::PanelLight);
    s.lockedBackground = look(engine::Color::Hex(0xe4f7dcff));
    s.freeBackgroundActive = lit(Palette::Green);
    s.activeStateSprite = std::string(Art::IconStar);
    s.inactiveStateSprite = std::string(Art::LockOpen);
    s.coinIcon = std::string(Art::IconCoin);
    s.gemIcon = std::string(Art::IconGem);
    return s;
}

// Makes an empty card inside `group`. The item, the price and the states come later from
// ShopItemCard::Initialize, so texts and pictures here are placeholders. Both previews are built,
// and Initialize shows the one that fits the item.
ShopItemCard& BuildSkinCard(engine::Object& group, const engine::SkeletonDataRef& cat) {
    engine::UiBuilder ui(group.GetScene());
    UiElement& root = ui.Wrap(group).Empty("SkinCard").Size(250, 290);
    root.Sprite(Art::Card).Color(Palette::Card);
    auto& button = root.GetObject().Add<engine::Button>();
    UiElement& skin = root.Empty("SkinPreview").Stretch(Edges::Symmetric(10.f, 10.f));
    // The card's middle is at 145 of its 290 units. Raised by 54 and drawn from 120 below its own
    // middle, the cat stands at 145 + 54 - 120 = 79, while the price row reaches from 14 to 70.
    auto& skeleton = UiCat(skin, "CardCat", cat, {230.f, 240.f}, 108.f, "idle");
    // The feet stand above the price row.
    skeleton.GetObject().Get<engine::RectTransform>()->SetAnchoredPosition({0.f, 54.f});
    UiElement& graffiti = root.Empty("GraffitiPreview")
                              .Stretch(Edges{.left = 30.f, .right = 30.f, .top = 30.f, .bottom = 72.f});
    UiElement& picture = graffiti.Image("GraffitiImage").Stretch();
    picture.Get<UiImage>().preserveAspect = true;
    NoRaycast(picture);
    UiElement& price = root.Empty("PriceRow").Anchor(Anchor::Bottom).Size(230, 56).Position(0, 14);
    UiElement& priceIcon =
        price.Image("PriceIcon", Art::IconCoin).Anchor(Anchor::Left).Size(52, 52).Position(10, 0);
    NoRaycast(priceIcon);
    UiElement& priceText = Kit::Text(price, "", Styles::Caption, "PriceText")
                               .Anchor(Anchor::Right)
                               .Size(160, 52)
                               .Position(-10, 0);
    NoRaycast(priceText);
    UiElement& lock =
        root.Image("LockIcon", Art::Lock).Anchor(Anchor::TopRight).Size(58, 58).Position(-12, -12);
    NoRaycast(lock);
    // Shares its corner with the lock. They never show together, since SetStateIcon shows the lock
    // on a locked card and this mark on an owned one.
    UiElement& state =
        root.Image("StateIcon", Art::IconStar).Anchor(Anchor::TopRight).Size(58, 58).Position(-12, -12);
    NoRaycast(state);
    auto& swipe = root.GetObject().Add<SwipeProviderHandler>();
    // The handler listens to the card's button but tells a tap from a swipe, so dragging the
    // catalogue by a card doesn't select it.
    swipe.SetListeningButton(&button);
    auto& card = root.GetObject().Add<ShopItemCard>();
    card.SetSettings(CardLooks());
    card.SetParts({.backgroundImage = root.GetObject().Get<UiImage>(),
                   .stateIcon = &state.Get<UiImage>(),
                   .graffitiImage = &picture.Get<UiImage>(),
                   .skinPreview = &skin.GetObject(),
                   .graffitiPreview = &graffiti.GetObject(),
                   .skeleton = &skeleton,
                   .swipe = &swipe,
                   .priceText = &priceText.Get<engine::Label>(),
                   .priceIcon = &priceIcon.Get<UiImage>(),
                   .lockIcon = &lock.GetObject()});
    return card;
}

// Builds the stage with the cat, the main button and the catalogue with its tabs and sorting. Two
// owners move these frames: the view gets the three slide holders, and the orientation layout
// places the panels inside them. Handing the view a panel instead would make both write to the
// same rect.
SkinsShopView& BuildSkinsShop(UiElement& canvas, const ShopScreensLinks& links, engine::CanvasGroup** group) {
    UiElement& screen = Screen(canvas, "SkinsShop");
    *group = screen.GetObject().Get<engine::CanvasGroup>();
    UiElement& back = BackButton(screen);
    Purse purse = MakePurse(screen, "SkinsPurse");

    UiElement& lower = AboveBanner(screen);
    // Wide screens: the cat left, its button under it, the catalogue right with its tabs on top. Tall
    // ones: the cat on a stage across the top, the button under it, the catalogue below with its tabs
    // along the bottom, where a thumb reaches. The three frames slide in inside stretched holders,
    // so their places may change with the screen's shape.
    auto& orientation = screen.GetObject().Add<OrientationLayout>();
    auto slide = [&](std::string_view name) -> UiElement& { return lower.Empty(name).Stretch(); };
    UiElement& catSlide = slide("CatSlide");
    UiElement& buttonSlide = slide("ButtonSlide");
    UiElement& catalogueSlide = slide("CatalogueSlide");
    // Tall screens, in canvas units up from the banner's strip: the tabs' strip, the catalogue over
    // it (two rows of six cards), the button's strip, then the stage up to below the purse.
    constexpr float TallTabs = 150.f, TallCatalogue = 850.f, TallButton = 220.f, TallTop = 200.f;
    constexpr float TallCatScale = 3.2f;  // At most: the stage is usually the limit.

    // The cat.
    UiElement& catFrame = Kit::Panel(catSlide, "CatFrame", {520.f, 580.f});
    // Starts 150 up, which leaves 10 units over the button frame, 140 high, that stands on the
    // bottom under it.
    catFrame.Anchor(Anchor::BottomLeft).Size(520, 580).Position(Margin, 150);
    UiElement& catBack = catFrame.Empty("CatBackground").Stretch(Edges::All(26.f)).Sprite(Art::PanelInner);
    catBack.Color(Palette::Gold);
    NoRaycast(catBack);
    UiElement& pattern = catBack.Image("Pattern", Art::Pattern).Stretch();
    pattern.Get<UiImage>().SetColor(engine::Color::White.WithAlpha(0.25f));
    NoRaycast(pattern);
    // The cat and its shadow are drawn for the wide frame; in a larger stage they grow to fill it,
    // centred, as far as the nearer edges allow.
    UiElement& catStage = catFrame.Empty("CatStage").Stretch(Edges::All(26.f));
    // Exactly the stage of the wide frame: 520 - 2 * 26 = 468 and 580 - 2 * 26 = 528, so the fit
    // there has nothing to enlarge. If the frame or its edges change, this size should follow.
    UiElement& catFit = catStage.Empty("CatFit").Size(468, 528);
    catFit.GetObject().Add<ScaleToFit>(ScaleToFit::Settings{.maxScale = TallCatScale});
    auto& shadow =
        catFit.Image("GroundShadow", Art::Shadow).Anchor(Anchor::Bottom).Size(360, 70).Position(0, 24);
    shadow.Get<UiImage>().SetColor(Palette::Outline.WithAlpha(0.35f));
    NoRaycast(shadow);
    auto& dummy = UiCat(catFit, "ShopCat", links.catSkeleton, {480.f, 520.f}, 250.f, "idle");
    dummy.GetObject().Get<engine::RectTransform>()->SetAnchoredPosition({0.f, 20.f});
    // The bottom inset adds up what lies below the stage: 150 for the tabs, 850 for the catalogue
    // and 220 for the button, 1220 in all. With 200 kept free at the top, an area 2000 units high
    // leaves 580 for the stage. The cat grows or shrinks with that remainder, while the strips
    // keep their height.
    orientation.Add(
        catFrame.GetObject(),
        OrientationLayout::Placement::Inset(Margin, TallTabs + TallCatalogue + TallButton, Margin, TallTop));

    // The main button under the cat.
    UiElement& buttonFrame =
        buttonSlide.Empty("ButtonFrame").Anchor(Anchor::BottomLeft).Size(520, 140).Position(Margin, 0);
    // A little larger on a phone held upright, for the thumb.
    orientation.Add(buttonFrame.GetObject(),
                    {.anchorMin = {0.5f, 0.f},
                     .anchorMax = {0.5f, 0.f},
                     .anchoredPosition = {0.f, TallTabs + TallCatalogue + TallButton / 2.f},
                     .sizeDelta = {520.f, 140.f},
                     .scale = 1.2f});
    UiElement& buy = Anchored(
        Kit::Button(buttonFrame, "BuyButton", "", {.color = Kit::ButtonColor::Green, .size = {480.f, 132.f}}),
        Anchor::Center);
    // Makes one face of the main button that is nothing but a caption. The faces are stretched
    // over the same button and the label lets taps through, so the button beneath takes the tap
    // whichever face is showing.
    auto state = [&](std::string_view name, std::string_view text) -> UiElement& {
        UiElement& s = buy.Empty(name).Stretch();
        UiElement& label = Kit::Text(s, text, Styles::Button, std::string(name) + "Text")
                               .Stretch(Edges::Symmetric(30.f, 8.f));
        NoRaycast(label);
        return s;
    };
    // Built by hand because, unlike the other faces, it needs a price and the icon of its
    // currency, which the button's UI fills in for the chosen item.
    UiElement& purchase = buy.Empty("PurchaseState").Stretch();
    UiElement& purchaseIcon =
        purchase.Image("PriceIcon", Art::IconCoin).Anchor(Anchor::Left).Size(92, 92).Position(70, 0);
    NoRaycast(purchaseIcon);
    UiElement& purchaseText = Kit::Text(purchase, "", Styles::Button, "PriceText")
                                  .Anchor(Anchor::Right)
                                  .Size(290, 110)
                                  .Position(-50, 0);
    NoRaycast(purchaseText);
    UiElement& adState = state("AdState", "WATCH AD");
    UiElement& passState = state("PassState", "GET IN PASS");
    UiElement& dressState = state("DressState", "DRESS");
    UiElement& selectedState = state("SelectedState", "DRESSED");
    auto& buttonUi = buy.GetObject().Add<SkinsShopButtonUI>();
    buttonUi.SetSettings(
        {.moneyPurchase = std::string(Art::IconCoin), .diamondPurchase = std::string(Art::IconGem)});
    buttonUi.SetParts({.purchaseUnlock = &purchase.GetObject(),
                       .adUnlock = &adState.GetObject(),
                       .battlePassUnlock = &passState.GetObject(),
                       .dressSkinState = &dressState.GetObject(),
                       .skinSelectedState = &selectedState.GetObject(),
                       .priceIcon = &purchaseIcon.Get<UiImage>(),
                       .priceText = &purchaseText.Get<engine::Label>(),
                       .shopButton = buy.GetObject().Get<engine::Button>()});
    // Must follow SetParts, which supplies the faces it works on. It gives the button a definite
    // face before the view has an item to show.
    buttonUi.ActivateState(SkinsShopButtonUI::State::Dress);

    // The catalogue, right.
    UiElement& mainFrame = Kit::Panel(catalogueSlide, "MainFrame", {800.f, 800.f});
    // The left inset of 600 leaves 40 units beside the cat's frame, which ends at 560. The 270 at
    // the top make room for the tabs standing on the panel: a chosen one ends 104 above the
    // panel's edge, 166 from the top and so below the purse, which ends at 150.
    Inset(mainFrame, 600.f, 10.f, Margin, 270.f);
    orientation.Add(mainFrame.GetObject(), {.anchorMin = {0.f, 0.f},
                                            .anchorMax = {1.f, 0.f},
                                            .pivot = {0.5f, 0.f},
                                            .anchoredPosition = {0.f, TallTabs},
                                            .sizeDelta = {-2.f * Margin, TallCatalogue}});
    // The tabs stand on the panel's top edge; on tall screens they hang from its bottom edge and grow
    // down when chosen.
    UiElement& tabs = mainFrame.Empty("Tabs");
    tabs.Anchors({0.f, 1.f}, {1.f, 1.f}).Pivot({0.5f, 0.f});
    // From 20 units inside the panel to 130 above it, so the feet of the tabs overlap the panel
    // and no gap shows. The tall placement mirrors this: 20 inside the bottom edge and 130 below
    // it, within the 150 kept for the tabs.
    tabs.Rect().SetOffsets({30.f, -20.f}, {-30.f, 130.f});
    orientation.Add(tabs.GetObject(), {.anchorMin = {0.f, 0.f},
                                       .anchorMax = {1.f, 0.f},
                                       .pivot = {0.5f, 1.f},
                                       .anchoredPosition = {0.f, 20.f},
                                       .sizeDelta = {-60.f, 150.f}});
    constexpr float TallTabWidth = 340.f, TallTabPitch = 360.f;  // Five across the panel.
    struct TabInfo {
        const char* text;
        Skins::SkinType type;
        bool graffiti;
    };
    // The last entry has the same skin type as the first; its graffiti flag is what sets the two
    // apart.
    const TabInfo tabInfo[] = {{"COATS", Skins::SkinType::Skin, false},
                               {"HATS", Skins::SkinType::Hat, false},
                               {"FACES", Skins::SkinType::Face, false},
                               {"WEAR", Skins::SkinType::Body, false},
                               {"TAGS", Skins::SkinType::Skin, true}};
    std::vector<ShopTab*> shopTabs;
    int t = 0;
    for (const TabInfo& info : tabInfo) {
        UiElement& tab = tabs.Empty(fmt::format("SkinTab{}", t)).Anchor(Anchor::BottomLeft).Size(170, 96);
        // Pivoted at the bottom, so a tab that goes from 96 to its active height of 124 grows
        // upwards and its foot stays on the panel.
        tab.Rect().SetPivot({0.5f, 0.f});
        // Centres stand at 85, 267, 449 and so on; tabs 170 wide are left 12 apart. The counter
        // advances here, after the name has used it, which is why the tall placement below counts
        // with t - 1.
        tab.Rect().SetAnchoredPosition({85.f + 182.f * static_cast<float>(t++), 0.f});
        tab.Sprite(Art::Card).Color(Palette::PanelDeep);
        auto& button = tab.GetObject().Add<engine::Button>();
        UiElement& label = Kit::Text(tab, info.text, Styles::Caption, "TabText")
                               .Anchor(Anchor::Top)
                               .Size(170, 80)
                               .Position(0, -8);
        NoRaycast(label);
        // The pivot goes to the top here, so the chosen tab grows down and away from the panel.
        // Height is the one thing the placement should leave alone, since it depends on which tab
        // is active and not on the screen's shape.
        orientation.Add(
            tab.GetObject(),
            {.anchorMin = {0.f, 1.f},
             .anchorMax = {0.f, 1.f},
             .pivot = {0.5f, 1.f},
             .anchoredPosition = {TallTabWidth / 2.f + TallTabPitch * static_cast<float>(t - 1), 0.f},
             .sizeDelta = {TallTabWidth, 96.f},
             .keepHeight = true});
        // Larger on the wide tabs, and at their bottom edge, which is what grows when chosen.
        OrientationLayout::Placement tallLabel =
            OrientationLayout::Placement::At({0.5f, 0.f}, {TallTabWidth / 1.3f, 70.f}, {0.f, 6.f});
        // The width above was divided by the same 1.3, so the enlarged label is again 340 wide,
        // the full width of the tab. Change both numbers together.
        tallLabel.scale = 1.3f;
        orientation.Add(label.GetObject(), tallLabel);
        auto& shopTab = tab.GetObject().Add<ShopTab>();
        shopTab.SetParts(
            {.tabImage = tab.GetObject().Get<UiImage>(), .iconImage = nullptr, .tabButton = &button});
        shopTab.SetSettings({.skinType = info.type,
                             .isGraffitiTab = info.graffiti,
                             .activeColor = Palette::Gold,
                             .inactiveColor = Palette::PanelDeep,
                             .activeHeight = 124.f});
        shopTabs.push_back(&shopTab);
    }

    UiElement& sorting = mainFrame.Empty("SortingButtons");
    sorting.Anchors({0.f, 1.f}, {1.f, 1.f}).Pivot({0.5f, 1.f});
    // A strip 92 high that starts 26 below the panel's top edge and ends at 118. The cards' well
    // starts at 136, so 18 units part them.
    sorting.Rect().SetOffsets({30.f, -118.f}, {-30.f, -26.f});
    // Centred over the wide catalogue of a tall screen.
    orientation.Add(sorting.GetObject(),
                    OrientationLayout::Placement::At({0.5f, 1.f}, {748.f, 92.f}, {0.f, -26.f}));
    struct SortInfo {
        const char* text;
        std::string_view icon;
        SkinShopSortingType type;
    };
    const SortInfo sortInfo[] = {{"ALL", {}, SkinShopSortingType::Default},
                                 {"", Art::IconCoin, SkinShopSortingType::Money},
                                 {"", Art::IconGem, SkinShopSortingType::Diamonds},
                                 {"AD", {}, SkinShopSortingType::Ad},
                                 {"PASS", {}, SkinShopSortingType::Battlepass}};
    std::vector<ShopSortingButton*> sortButtons;
    int sIndex = 0;
    for (const SortInfo& info : sortInfo) {
        UiElement& b = sorting.Empty(fmt::format("SortButton{}", sIndex)).Anchor(Anchor::Left).Size(140, 80);
        // A pitch of 152 leaves 12 between buttons 140 wide. Five of them take 4 * 152 + 140 =
        // 748, the width the tall placement gives the strip, so a sixth button would need that
        // number raised too.
        b.Rect().SetAnchoredPosition({70.f + 152.f * static_cast<float>(sIndex++), 0.f});
        b.Sprite(Art::Pill).Color(Palette::PanelDeep);
        auto& button = b.GetObject().Add<engine::Button>();
        // Stays null for a button that shows a word, and is passed on like that: such a button has
        // no icon to recolour or swap.
        UiImage* icon = nullptr;
        if (!info.icon.empty()) {
            UiElement& i = b.Image("Icon", info.icon).Size(64, 64);
            NoRaycast(i);
            icon = &i.Get<UiImage>();
        } else {
            NoRaycast(Kit::Text(b, info.text, Styles::Caption, "SortText").Stretch());
        }
        auto& sort = b.GetObject().Add<ShopSortingButton>();
        sort.SetParts(
            {.backgroundImage = b.GetObject().Get<UiImage>(), .iconImage = icon, .button = &button});
        sort.SetSettings({.sortingType = info.type,
                          .activeBackground = Palette::Gold,
                          .inactiveBackground = Palette::PanelDeep});
        sortButtons.push_back(&sort);
    }

    UiElement& well = mainFrame.Empty("CardsWell").Sprite(Art::PanelInner).Color(Palette::PanelDeep);
    Inset(well, 24.f, 24.f, 24.f, 136.f);
    UiElement& scroll = well.ScrollView("CardsScroll", true).Padding(Edges::All(18.f));
    engine::Object& scrollObject = *scroll.GetObject().Parent();
    // The scroll view comes with a layout group on its content, which is turned into a grid here.
    // The cell must match the 250 by 290 of BuildSkinCard. On a tall screen the well is 850 - 24 -
    // 136 = 690 high, and two rows need 2 * 290 + 18 plus 36 of padding, 634.
    auto* layout = scroll.GetObject().Get<engine::LayoutGroup>();
    layout->kind = engine::LayoutGroup::Kind::Grid;
    layout->cellSize = {250.f, 290.f};
    layout->gridSpacing = {18.f, 18.f};
    layout->childAlignment = Anchor::Top;  // Centred: the columns leave no strip at one side.

    auto& view = screen.GetObject().Add<SkinsShopView>();
    // A copy for the card builder to capture. The view may call that builder long after this
    // function has returned, when the `links` reference can no longer be relied on.
    engine::SkeletonDataRef cat = links.catSkeleton;
    // battlePassView is null because this builder doesn't know the pass; BuildShopScreens sets it
    // once both exist.
    view.SetParts({.battlePassView = nullptr,
                   .windowTransitionController = links.windows,
                   .buildCard = [cat](engine::Object& g) -> ShopItemCard& { return BuildSkinCard(g, cat); },
                   .shopItemsGroup = &scroll.GetObject(),
                   .scrollRect = &scrollObject,
                   .catBackground = &catBack.Get<UiImage>(),
                   .shopTabs = shopTabs,
                   .sortingButtons = sortButtons,
                   .shopButtonUI = &buttonUi,
                   .catSkeletonGraphic = &dummy,
                   .currencyView = purse.view,
                   .tooltipHint = links.tooltipHint,
                   .backButton = back.GetObject().Get<engine::Button>(),
                   .mainFrame = &catalogueSlide.Rect(),
                   .catFrame = &catSlide.Rect(),
                   .buttonFrame = &buttonSlide.Rect(),
                   .currencyRect = purse.rect,
                   .exitButton = &back.GetObject(),
                   .catRect = &catStage.GetObject(),
                   .sortingButtonsPanel = &sorting.GetObject()});
    view.SetSettings({.moneyUnlock = Palette::Gold,
                      .diamondsUnlock = Palette::Blue,
                      .adUnlock = Palette::Coral,
                      .battlePassUnlock = Palette::PanelLight,
                      .freeUnlock = Palette::Green});
    // The catalogues are passed as plain pointers and the view doesn't share their ownership, so
    // whoever holds them must keep them alive as long as the screen. Without catalogues the view
    // gets no services at all.
    if (links.catalogues)
        view.SetServices(nullptr, links.catalogues->skins.get(), links.catalogues->graffiti.get());
    return view;
}

// --- the season pass -------------------------------------------------------------------------------------

BattlePassCard& BuildPassCard(engine::Object& group, const engine::SkeletonDataRef& cat, bool premium) {
    // One builder for both tiers: `premium` changes the tint of the background and nothing else. A
    // picture and a cat are both made, each in a view of its own, so that the card can show
    // whichever suits its reward.
    engine::UiBuilder ui(group.GetScene());
    UiElement& root = ui.Wrap(group).Empty("PassCard").Size(250, 270);
    root.Sprite(Art::Card).Color(premium ? engine::Color::Hex(0xffe9a8ff) : Palette::Card);
    auto& button = root.GetObject().Add<engine::Button>();
    UiElement& sprite = root.Empty("SpriteView").Stretch();
    UiElement& picture =
        sprite.Image("RewardImage", Art::IconCoin).Anchor(Anchor::Center).Size(140, 140).Position(0, 26);
    picture.Get<UiImage>().preserveAspect = true;
    NoRaycast(picture);
    UiElement& spine = root.Empty("SpineView").Stretch();
    auto& skeleton = UiCat(spine, "PassCat", cat, {230.f, 220.f}, 110.f, "idle");
    skeleton.GetObject().Get<engine::RectTransform>()->SetAnchoredPosition({0.f, 44.f});
    UiElement& text = Kit::Text(root, "", Styles::Caption, "RewardText")
                          .Anchor(Anchor::Bottom)
                          .Size(230, 56)
                          .Position(0, 16);
    NoRaycast(text);
    UiElement& unlocked =
        root.Empty("UnlockedState").Anchor(Anchor::TopLeft).Size(54, 54).Position(10, -10).Sprite(Round);
    unlocked.Color(Palette::Green);
    NoRaycast(unlocked);
    // The locked and received veils are added after the picture, the cat and the text, so they lie
    // over them. They cover the whole card, and without NoRaycast they would take the taps and
    // drags meant for the button below.
    UiElement& locked = root.Empty("LockedState").Stretch().Sprite(Art::Card);
    locked.Color(Palette::Outline.WithAlpha(0.45f));
    NoRaycast(locked);
    NoRaycast(locked.Image("Lock", Art::Lock).Size(96, 96));
    UiElement& received = root.Empty("ReceivedState").Stretch().Sprite(Art::Card);
    received.Color(Palette::Outline.WithAlpha(0.35f));
    NoRaycast(received);
    NoRaycast(Kit::Text(received, "CLAIMED", Styles::Body, "ClaimedText").Size(230, 70));
    UiElement& burst = root.Image("Burst", Art::Rays).Size(420, 420);
    burst.Get<UiImage>().SetColor(Palette::Gold.WithAlpha(0.8f));
    NoRaycast(burst);
    // Larger than the card, 420 against 250 by 270, and hidden until the card plays it as the
    // effect of taking a reward.
    burst.GetObject().SetActive(false);
    auto& swipe = root.GetObject().Add<SwipeProviderHandler>();
    swipe.SetListeningButton(&button);
    auto& card = root.GetObject().Add<BattlePassCard>();
    card.SetSettings({.moneyIcon = std::string(Art::IconCoin),
                      .diamondsIcon = std::string(Art::IconGem),
                      .receivedSprite = std::string(Art::Card),
                      .receivedColor = engine::Color::Hex(0xd9d0ffff)});
    card.SetParts({.receivedState = &received.GetObject(),
                   .unlockedState = &unlocked.GetObject(),
                   .lockedState = &locked.GetObject(),
                   .spriteView = &sprite.GetObject(),
                   .spineView = &spine.GetObject(),
                   .skeleton = &skeleton,
                   .rewardImage = &picture.Get<UiImage>(),
                   .backgroundImage = root.GetObject().Get<UiImage>(),
                   .rewardText = &text.Get<engine::Label>(),
                   .swipe = &swipe,
                   .getRewardEffect = &burst.GetObject()});
    return card;
}

// Built under `popups` and not under the pass's own screen, so it isn't moved by that screen's
// frames. The cat and the graffiti picture share one holder, and the view is given both. The text
// is looked up as "RewardTitleText", a name that follows from the ribbon's.
GetRewardView& BuildGetRewardPopup(UiElement& popups, const engine::SkeletonDataRef& cat) {
    UiElement& root = popups.Empty("GetRewardPopup").Stretch();
    auto& group = root.GetObject().Add<engine::CanvasGroup>();
    Kit::Dimmer(root, "GetRewardVeil");
    UiElement& panel = Kit::Panel(AboveBanner(root), "GetRewardPanel", {900.f, 740.f});
    // Across most of a tall screen's width, as the pass behind it is drawn larger there.
    OrientationLayout::Placement tall = OrientationLayout::Placement::Of(panel.Rect());
    // Brings the panel from 900 to 1620 units wide and from 740 to 1332 high. The wide placement
    // is copied first, so the scale is the one thing that differs.
    tall.scale = 1.8f;
    root.GetObject().Add<OrientationLayout>().Add(panel.GetObject(), tall);
    UiElement& rays = panel.Image("Rays", Art::Rays).Size(700, 700).Position(0, 30);
    rays.Get<UiImage>().SetColor(Palette::Gold.WithAlpha(0.55f));
    NoRaycast(rays);
    UiElement& holder = panel.Empty("RewardHolder").Size(600, 440).Position(0, 40);
    auto& skeleton = UiCat(holder, "RewardCat", cat, {560.f, 440.f}, 240.f, "win");
    UiElement& graffiti = holder.Image("RewardGraffiti").Size(380, 380);
    graffiti.Get<UiImage>().preserveAspect = true;
    UiElement& title =
        Anchored(Kit::Ribbon(panel, "RewardTitle", GetRewardView::SkinTitle, 820.f), Anchor::Top)
            .Position(0, 70);
    UiElement& ok = Anchored(Kit::Button(panel, "GetItButton", "GET IT!",
                                         {.color = Kit::ButtonColor::Green, .size = {400.f, 128.f}}),
                             Anchor::Bottom)
                        .Position(0, 50);
    auto& view = root.GetObject().Add<GetRewardView>();
    view.SetParts({.rewardHolder = &holder.GetObject(),
                   .canvasGroup = &group,
                   .skeleton = &skeleton,
                   .graffitiImage = &graffiti.Get<UiImage>(),
                   .title = Kit::FindPart(title.GetObject(), "RewardTitleText")->Get<engine::Label>(),
                   .getItButton = ok.GetObject().Get<engine::Button>()});
    // Comes last, when the view has its parts; the popup stays out of sight until there is a
    // reward to show.
    root.GetObject().SetActive(false);
    return view;
}

// Builds the header with the stars bar, the tags of the two tiers, the scrolled track and the
// reward popup. Markers, cards, skip buttons and flying icons are left to functions handed to the
// view, because their number depends on the season's levels and on play.
BattlePassView& BuildBattlePass(UiElement& canvas, UiElement& popups, const ShopScreensLinks& links,
                                engine::CanvasGroup** group) {
    UiElement& screen = Screen(canvas, "SeasonPass");
    *group = screen.GetObject().Get<engine::CanvasGroup>();
    UiElement& back = BackButton(screen);
    Purse purse = MakePurse(screen, "PassPurse");

    // The frames slide in inside stretched holders, so what they hold may take another place on a tall
    // screen. Tall screens, in canvas units: the header centred under the back button and the purse,
    // drawn larger; the track below it, its two tiers with their tags above and below, laid out for
    // `TallTrack` units of height and drawn as much larger as the room allows, so its cards fill the
    // screen's width and height rather than a strip of it.
    constexpr float TallHeaderTop = 190.f, TallHeaderScale = 1.7f, TallTrackTop = 520.f;
    constexpr float TallPanel = 720.f, TallTag = 76.f, TallTagWidth = 180.f, TallTagGap = 14.f,
                    TallSide = 16.f;
    // The panel with a tag and a gap on either side: 720 + 2 * (76 + 14) = 900. Room 1800 units
    // high thus draws the track at twice its size; from 2070 on the limit of 2.3 holds it.
    constexpr float TallTrack = TallPanel + 2.f * (TallTag + TallTagGap);
    constexpr float TallZoom = 2.3f;  // At most: larger, the second level would not show whole.
    auto& orientation = screen.GetObject().Add<OrientationLayout>();

    // The pass level and the stars toward the next, top left beside the back button: centred, it would
    // run into the purse.
    UiElement& top = screen.Empty("TopFrame").Stretch();
    UiElement& header = top.Empty("PassHeader").Anchor(Anchor::TopLeft).Size(900, 170).Position(200, -24);
    OrientationLayout::Placement tallHeader =
        OrientationLayout::Placement::At({0.5f, 1.f}, {900.f, 170.f}, {0.f, -TallHeaderTop});
    tallHeader.scale = TallHeaderScale;
    orientation.Add(header.GetObject(), tallHeader);
    UiElement& badge =
        header.Empty("PassLevelBadge").Anchor(Anchor::Left).Size(160, 160).Sprite(Art::IconStar, false);
    badge.Get<UiImage>().preserveAspect = true;
    UiElement& levelText = Kit::Text(badge, "0", Styles::Body, "PassLevelText").Stretch(Edges::All(44.f));
    // Replaces the even edges of 44: with 34 below and 50 above, the number sits 8 units under the
    // middle of the star.
    levelText.Rect().SetOffsets({44.f, 34.f}, {-44.f, -50.f});
    Kit::Text(header, "SEASON PASS", Styles::Heading, "PassTitle")
        .Anchor(Anchor::TopLeft)
        .Size(600, 80)
        .Position(180, -6)
        .Align(engine::HorizontalAlign::Left);
    UiElement& barFrame = header.Empty("StarsBarFrame")
                              .Anchor(Anchor::BottomLeft)
                              .Size(600, 64)
                              .Position(180, 14)
                              .Sprite(Art::BarTrack);
    NoRaycast(barFrame);
    UiElement& window = barFrame.Empty("Window").Stretch(Edges::All(8.f)).Sprite(Rounded).Mask();
    NoRaycast(window);
    // Matches the window exactly, 600 - 2 * 8 by 64 - 2 * 8. The window masks it, so the part
    // pushed out to the left is cut off.
    UiElement& fill = window.Image("Fill", Art::BarFill).Anchor(Anchor::Left).Size(584, 48);
    fill.Get<UiImage>().type = UiImage::Type::Sliced;
    fill.Get<UiImage>().SetColor(Palette::Gold);
    NoRaycast(fill);
    // Moved left by its whole width, the fill is outside the window and the bar starts empty. At
    // -292 it would show half full. The slider gets both rects, so fill and window should keep
    // equal widths.
    fill.Rect().SetAnchoredPosition({-584.f, 0.f});
    UiElement& starsText = Kit::Text(barFrame, "0/0", Styles::Caption, "StarsText").Stretch();
    NoRaycast(starsText);
    // Belongs to the frame and not to the masked window, because it stands 30 units out to the
    // left and would be clipped there.
    NoRaycast(barFrame.Image("StarIcon", Art::IconStar).Anchor(Anchor::Left).Size(76, 76).Position(-30, 0));
    auto& slider = barFrame.GetObject().Add<SliderMover>();
    slider.SetParts(&fill.Rect(), &window.Rect());

    // The track, and the tags beside its tiers. Each frame's holder takes the room below the header on a
    // tall screen, and what it holds is zoomed into it.
    UiElement& lower = AboveBanner(screen);
    struct Zoomed {
        UiElement& holder;  ///< What slides in.
        UiElement& zoom;    ///< What the frame's parts go in.
    };
    // Three nested rects, each with one job: `area` is what the view slides in, `room` leaves 40
    // at the bottom and 520 at the top on a tall screen, and `zoom` enlarges its contents to fill
    // that room. On a wide screen all three are simply stretched, so the numbers used inside are
    // those of the area itself.
    auto zoomed = [&](std::string_view name) -> Zoomed {
        UiElement& area = lower.Empty(name).Stretch();
        UiElement& room = area.Empty("Room").Stretch();
        orientation.Add(room.GetObject(),
                        OrientationLayout::Placement::Inset(0.f, Margin, 0.f, TallTrackTop));
        UiElement& zoom = room.Empty("Zoom").Stretch();
        orientation.Add(zoom.GetObject(), OrientationLayout::Placement::Zoom(TallTrack, TallZoom));
        return {area, zoom};
    };
    // The tags and the track are zoomed separately so that each can slide in on its own. Both go
    // through the same placements, which keeps the tags level with their tiers at any zoom.
    Zoomed left = zoomed("LeftFrame");
    Zoomed track = zoomed("MainFrame");
    // The tags stand level with the two rows of cards (the track's centre, 185 units above and below);
    // on a tall screen over the premium tier and under the regular one.
    UiElement& tags = left.zoom.Empty("Tags").Anchor(Anchor::Left).Size(150, 490).Position(Margin, -110);
    orientation.Add(tags.GetObject(), {.anchorMin = {0.f, 0.5f},
                                       .anchorMax = {0.f, 0.5f},
                                       .pivot = {0.f, 0.5f},
                                       .anchoredPosition = {TallSide + 30.f, 0.f},
                                       .sizeDelta = {TallTagWidth, TallTrack}});
    UiElement& premiumTag = tags.Empty("PremiumTag").Anchor(Anchor::Top).Size(150, 120).Sprite(Art::Pill);
    premiumTag.Color(Palette::Gold);
    Kit::Text(premiumTag, "BONUS", Styles::Caption, "PremiumTagText").Stretch(Edges::All(8.f));
    UiElement& freeTag = tags.Empty("FreeTag").Anchor(Anchor::Bottom).Size(150, 120).Sprite(Art::Pill);
    freeTag.Color(Palette::Green);
    Kit::Text(freeTag, "FREE", Styles::Caption, "FreeTagText").Stretch(Edges::All(8.f));
    // At the very top and bottom of the 900 units, each tag ends 374 from the middle. The panel
    // reaches 360, so the gap of 14 remains.
    orientation.Add(premiumTag.GetObject(),
                    OrientationLayout::Placement::At({0.5f, 1.f}, {TallTagWidth, TallTag}));
    orientation.Add(freeTag.GetObject(),
                    OrientationLayout::Placement::At({0.5f, 0.f}, {TallTagWidth, TallTag}));

    UiElement& main = Kit::Panel(track.zoom, "TrackFrame", {1200.f, 780.f});
    // The tags end at 40 + 150 = 190, so the panel starts 20 units after them.
    Inset(main, 210.f, 0.f, Margin, 220.f);
    orientation.Add(
        main.GetObject(),
        {.anchorMin = {0.f, 0.5f}, .anchorMax = {1.f, 0.5f}, .sizeDelta = {-2.f * TallSide, TallPanel}});
    UiElement& content = main.ScrollView("Track", false);
    engine::Object& scrollObject = *content.GetObject().Parent();
    scrollObject.Get<engine::RectTransform>()->SetOffsets({20.f, 20.f}, {-20.f, -20.f});
    // The group sizes its children, so the markers take the width and the flexible height asked
    // for below.
    content.GetObject().Get<engine::LayoutGroup>()->controlChildHeight = true;
    content.GetObject().Get<engine::LayoutGroup>()->controlChildWidth = true;
    UiElement& markers = content.Empty("Markers");
    // The default spacing is read here for the track's width and handed to the view by SetLayout
    // further down. Both must use the same values, or the markers would not fit the track that was
    // sized for them.
    BattlePassView::Layout layout;
    std::size_t levels =
        links.catalogues && links.catalogues->battlePass ? links.catalogues->battlePass->Levels.size() : 0;
    // There is one space fewer than there are levels, with padding at both ends: five levels take
    // four spaces. The test for zero is needed because `levels` is unsigned, and 0 - 1 would wrap
    // round to a huge width.
    float trackWidth =
        levels > 0 ? layout.baseSpacingX * static_cast<float>(levels - 1) + layout.paddingLeftValue * 2.f
                   : 10.f;
    markers.Width(trackWidth).Flexible(-1.f, 1.f);
    // Both bars lie in the markers' container but ignore its layout, so they can run under the
    // markers along the whole track. The progress bar starts with no width.
    UiElement& barBack =
        markers.Empty("BackgroundBar").Size(trackWidth, 34).Sprite(Art::BarTrack).IgnoreLayout();
    NoRaycast(barBack);
    UiElement& barFill = markers.Empty("ProgressBar").Size(0, 22).Sprite(Art::BarFill).IgnoreLayout();
    barFill.Color(Palette::Gold);
    NoRaycast(barFill);
    UiElement& flyIcons = screen.Empty("FlyIcons").Stretch();
    // This container covers the whole screen and is added after the frames; if it blocked
    // raycasts, no tap would reach them.
    flyIcons.GetObject().Add<engine::CanvasGroup>().SetBlocksRaycasts(false);

    GetRewardView& popup = BuildGetRewardPopup(popups, links.catSkeleton);
    auto& view = screen.GetObject().Add<BattlePassView>();
    engine::SkeletonDataRef cat = links.catSkeleton;
    // The frames given here are the stretched holders, so sliding them leaves the orientation's
    // placements inside untouched. The builders capture `cat` by copy or nothing at all, because
    // the view can call them after `links` has gone.
    view.SetParts(
        {.scrollRect = &scrollObject,
         .topFrame = &top.Rect(),
         .mainFrame = &track.holder.Rect(),
         .leftFrame = &left.holder.Rect(),
         .currencyRect = purse.rect,
         .scrollContent = &content.GetObject(),
         .backButton = &back.GetObject(),
         .moneyIcon = purse.coinIcon,
         .diamondsIcon = purse.gemIcon,
         .starsProgressText = &starsText.Get<engine::Label>(),
         .battlePassLevelText = &levelText.Get<engine::Label>(),
         .flyIconContainer = &flyIcons.GetObject(),
         .tooltipHint = links.tooltipHint,
         .currency = purse.view,
         .getRewardView = &popup,
         .starsProgressBar = &slider,
         .windowTransition = links.windows,
         .markersContainer = &markers.Rect(),
         .backgroundBar = &barBack.Rect(),
         .progressBar = &barFill.Rect(),
         .buildMarker =
             [](engine::Object& g, int number) {
                 // Each builder gets its parent at the time of the call and wraps it afresh, so
                 // none of them keeps an element alive between calls.
                 engine::UiBuilder ui(g.GetScene());
                 UiElement& marker = ui.Wrap(g).Empty("Marker").Size(96, 96).Sprite(Round);
                 marker.Color(Palette::PanelDeep);
                 NoRaycast(marker);
                 NoRaycast(Kit::Text(marker, std::to_string(number), Styles::Body, "MarkerText").Stretch());
             },
         .buildRegularCard = [cat](engine::Object& g) -> BattlePassCard& {
             return BuildPassCard(g, cat, false);
         },
         .buildPremiumCard = [cat](engine::Object& g) -> BattlePassCard& {
             return BuildPassCard(g, cat, true);
         },
         .buildSkipButton = [](engine::Object& container) -> engine::Button& {
             engine::UiBuilder ui(container.GetScene());
             UiElement& b = Kit::Button(
                 ui.Wrap(container), "SkipLevelButton", "SKIP",
                 {.color = Kit::ButtonColor::Coral, .size = {190.f, 96.f}, .text = Styles::Caption});
             return *b.GetObject().Get<engine::Button>();
         },
         .buildFlyIcon = [](engine::Object& container) -> RewardFlyer& {
             engine::UiBuilder ui(container.GetScene());
             UiElement& icon = ui.Wrap(container).Image("FlyIcon", Art::IconCoin).Size(80, 80);
             NoRaycast(icon);
             return icon.GetObject().Add<RewardFlyer>();
         }});
    view.SetLayout(layout);
    if (links.catalogues)
        view.SetServices(nullptr, links.catalogues->skins.get(), links.catalogues->graffiti.get(),
                         links.catalogues->battlePass.get());
    return view;
}

}  // namespace

// The pass is built first because the skins shop needs a pointer to it at the end. The builders
// fill the canvas groups in `made` through their last argument. The returned pointers are not
// owned: they stay valid as long as the objects under `canvas` do.
ShopScreens BuildShopScreens(UiElement& canvas, UiElement& popups, const ShopScreensLinks& links) {
    ShopScreens made;
    made.pass = &BuildBattlePass(canvas, popups, links, &made.passGroup);
    made.skins = &BuildSkinsShop(canvas, links, &made.skinsGroup);
    made.shop = &BuildOffersShop(canvas, links, &made.shopGroup);
    // The skins shop sends the player to the pass for its items.
    made.skins->SetBattlePassView(made.pass);
    return made;
}

}  // namespace Lumiro::UI
