/*
 * Builds the podium, the reward panel and the experience screen out of kit parts. Each builder
 * stretches and dims its root, creates elements while filling a Parts struct with pointers to
 * them, moves that struct into the view it adds to the root, hides the root and returns the view;
 * Parts must be complete before that move. Later siblings are drawn over earlier ones, so moving a
 * block of code changes what covers what. The podium is handed the reward panel, and the reward
 * panel the experience view, so a linked screen has to be built before the one that uses it.
 */
#include "menus/level_end/level_end_layouts.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/ui/label_text.h"
#include "menus/controls/lumiro_button_ui.h"
#include "menus/effects/button_press_effect.h"
#include "menus/kit/kit_builder.h"
#include "menus/kit/toast.h"
#include "menus/level_end/finisher_animation_controller.h"
#include "menus/level_end/finisher_panel.h"
#include "menus/level_end/level_progress_view.h"
#include "menus/level_end/reward_card.h"
#include "menus/level_end/roulette_arrow.h"
#include "menus/level_end/run_result_view.h"
#include "menus/level_end/win_panel_view.h"
#include "menus/widgets/orientation_layout.h"

namespace Lumiro::UI {

using engine::Anchor;
using engine::Color;
using engine::Edges;
using engine::UiElement;
using engine::UiImage;
using engine::Vec2;
namespace Palette = Kit::Palette;
namespace Art = Kit::Art;
namespace TextStyles = Kit::TextStyles;

namespace {

/// Nicknames can be 40 characters: they shrink a long way before they are set.
constexpr Kit::TextStyle NicknameStyle{.fontSize = 38.f,
                                       .color = Color::Hex(0x2b1d3aff),
                                       .outlineWidth = 0.f,
                                       .shadowDrop = 0.f,
                                       .minFontSize = 20.f};
constexpr Kit::TextStyle RowTimeStyle{.fontSize = 38.f,
                                      .color = Color::Hex(0x2b1d3aff),
                                      .outlineWidth = 0.f,
                                      .shadowDrop = 0.f,
                                      .evenDigits = true,
                                      .minFontSize = 22.f};

// Works for an element that carries the label itself, as those from Kit::Text and CountingText do;
// a label built deeper inside a kit part is looked up with PartOf.
engine::Label& LabelOf(UiElement& e) {
    return e.Get<engine::Label>();
}

/// A component of a part built below `e` by the kit (null when there is none).
template <class T>
T* PartOf(UiElement& e, std::string_view name) {
    // The lookup goes by the name the kit gave the part, so a renamed part is not a build error:
    // it comes back as null and reaches the view that way.
    engine::Object* part = Kit::FindPart(e.GetObject(), name);
    return part ? part->Get<T>() : nullptr;
}

/// A label that the kit's text utilities can also write and count (Brindle::TextLabel beside it).
UiElement& CountingText(UiElement& parent, std::string_view text, const Kit::TextStyle& style,
                        std::string_view name) {
    UiElement& label = Kit::Text(parent, text, style, name);
    label.GetObject().Add<Brindle::LabelText>();
    return label;
}

/// A soft turning glow (rays) of `size`, hidden until played.
UiElement& Glow(UiElement& parent, std::string_view name, float size, Color tint = Color::White) {
    UiElement& glow = parent.Image(name, Art::Rays).Size(size, size).Color(tint);
    glow.GetObject().SetActive(false);
    return glow;
}

/// A screen's root: stretched, faded as a whole, hidden until the level opens it.
engine::CanvasGroup& ScreenRoot(UiElement& root) {
    root.Stretch();
    // The group starts fully opaque, and its alpha fades everything below the root. Hiding is not
    // done here: the builders deactivate the root as their last step before returning the view.
    auto& group = root.GetObject().Add<engine::CanvasGroup>(1.f);
    return group;
}

/// Repeating faint stars over the dimmer.
UiImage& Pattern(UiElement& root) {
    UiElement& pattern = root.Image("Pattern", Art::Pattern).Stretch();
    auto& image = pattern.Get<UiImage>();
    image.type = UiImage::Type::Tiled;
    image.preserveAspect = false;
    return image;
}

}  // namespace

// --- podium -----------------------------------------------------------------------------------------------

RunResultView& BuildPodium(UiElement& root, IWinPanelView* rewardPanel) {
    // The wide layout is written directly on the elements, and the tall placement is registered
    // beside it with the OrientationLayout, so moving or resizing an element can mean changing two
    // sets of numbers.
    engine::CanvasGroup& group = ScreenRoot(root);
    Kit::Dimmer(root);
    RunResultView::Parts parts;
    parts.canvasGroup = &group;

    // Wide screens: the stage on the left under the two time boxes, the results on the right. Tall ones
    // (a phone held upright): the time boxes across the top, the stage under them, the results below
    // it, standing on a floor that carries the Next button within the thumb's reach; that column is laid
    // out for `TallHeight` units and drawn as much larger as the screen's height allows. The floor and
    // the results cover the race's controls and the rivals' name tags, which a tall screen would
    // otherwise show through the dimmer below the podium.
    constexpr float TallHeight = 1710.f, TallZoom = 1.85f;  // At most: wider, the results would be cut.
    // TallFloor is used twice: as the strip cut off under the podium area and as the height the
    // Next button is centred in. The zoom limit follows from the results, 1030 units wide: times
    // 1.85 that is 1905.5, just inside the layout's 1920.
    constexpr float TallFloor = 400.f, TallNextScale = 1.6f;
    auto& orientation = root.GetObject().Add<OrientationLayout>();
    // Two nested elements, because each takes one placement: the outer one gives up the floor
    // strip, the inner one is scaled inside what remains.
    UiElement& area = root.Empty("PodiumArea").Stretch();
    orientation.Add(area.GetObject(), OrientationLayout::Placement::Inset(0.f, TallFloor, 0.f, 0.f));
    UiElement& podium = area.Empty("PodiumColumn").Stretch();
    orientation.Add(podium.GetObject(), OrientationLayout::Placement::Zoom(TallHeight, TallZoom));
    // The stage: three blocks and the places on top of them.
    UiElement& stage =
        podium.Empty("Stage").Anchor(Anchor::Center).Size(900.f, 800.f).Position(-440.f, -40.f);
    // On a tall screen its blocks stand on the results' ribbon.
    orientation.Add(stage.GetObject(),
                    OrientationLayout::Placement::At({0.5f, 0.f}, {900.f, 800.f}, {0.f, 810.f}));
    UiElement& rays = stage.Image("Rays", Art::Rays)
                          .Size(760.f, 760.f)
                          .Position(0.f, 60.f)
                          .Color(Palette::Gold.WithAlpha(0.4f));
    engine::RotateTo(rays.GetObject(), 360.f, 40.f).SetLoops(-1);
    struct Step {
        const char* name;
        float x, height;
        Color tint;
    };
    // The index is the finishing place minus one, and finishPlaces is filled in the same order.
    // The x values put the winner in the middle, the second on the left and the third on the
    // right.
    const std::array<Step, 3> steps{Step{"Block1", 0.f, 250.f, Palette::Gold},
                                    Step{"Block2", -255.f, 180.f, Palette::Silver},
                                    Step{"Block3", 255.f, 130.f, Palette::Bronze}};
    constexpr float base = -380.f;
    // Each block goes on down past the screen's bottom edge in its shaded tone, so the podium stands on
    // the floor on every screen shape instead of hanging over the race.
    for (const Step& s : steps) {
        // Pivoted at its top edge, which lies at -380 + 40 = -340, the column runs 900 units down
        // to -1240. Its upper 40 units lie behind the block made later, so no seam shows between
        // the two.
        UiElement& column = stage.Empty(std::string(s.name) + "Column")
                                .Anchor(Anchor::Center)
                                .Pivot({0.5f, 1.f})
                                .Size(240.f, 900.f)
                                .Position(s.x, base + 40.f)
                                .Sprite(Art::Podium)
                                .Color(engine::Lerp(s.tint, Palette::Outline, 0.3f));
        // The columns reach far outside the stage, so they must not take pointer input meant for
        // other elements.
        column.Get<UiImage>().SetRaycastTarget(false);
    }
    // The blocks have a loop of their own so that every block is drawn over every column; the
    // places follow in a third loop so that no block covers a figure.
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        UiElement& block = stage.Empty(s.name)
                               .Anchor(Anchor::Center)
                               .Pivot({0.5f, 0.f})
                               .Size(240.f, s.height)
                               .Position(s.x, base)
                               .Sprite(Art::Podium)
                               .Color(s.tint);
        Kit::Text(block, fmt::format("{}", i + 1), TextStyles::Title, "Number")
            .Stretch({.left = 10.f, .right = 10.f, .top = 30.f, .bottom = 10.f});
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        // The bottom pivot puts the foot of the place 6 units below the block's top edge. For the
        // winner that is -380 + 250 - 6 = -136 against an edge at -130, so the figure stands
        // slightly in the block instead of on its rim.
        UiElement& place = stage.Empty(fmt::format("Place{}", i + 1))
                               .Anchor(Anchor::Center)
                               .Pivot({0.5f, 0.f})
                               .Size(240.f, 300.f)
                               .Position(s.x, base + s.height - 6.f);
        // No figure is drawn here yet: SetSkin adds the skeleton and its graphic later, at this
        // scale. The winner's 230 is 15 percent more than the others' 200, and isFirstPlace makes
        // its routine begin with the win clip.
        place.GetObject().Add<FinisherAnimationController>(FinisherAnimationController::Settings{
            .isFirstPlace = i == 0, .figureScale = i == 0 ? 230.f : 200.f});
        parts.finishPlaces.emplace_back(&place.Rect());
    }

    // On a tall screen, the floor from the column's foot down past the screen's bottom edge: over the
    // foot of the blocks, under the results (which it meets a little above their lower edge) and the
    // Next button.
    UiElement& floor = podium.Empty("Floor")
                           .Anchors({0.f, 0.f}, {1.f, 0.f})
                           .Pivot({0.5f, 1.f})
                           .Sprite(Art::PanelInner)
                           .Color(Palette::PanelDeep);
    // Measured from the column's bottom edge: 10 units above it, 1200 below it and 40 past either
    // side. The floor is zoomed with the column, so these are column units.
    floor.Rect().SetOffsets({-40.f, -1200.f}, {40.f, 10.f});
    floor.Get<UiImage>().SetRaycastTarget(false);
    // Each switch of orientation shows or hides the floor; in the wide layout the columns under
    // the blocks carry the podium down instead.
    orientation.Switched.Connect(floor.GetObject(),
                                 [floor = &floor.GetObject()](bool tall) { floor->SetActive(tall); });

    // The two time boxes at the top; the best time slides out from behind the player's. The podium moves
    // the panel itself, so a tall screen moves the slot it rests in, centred at the top.
    UiElement& timeSlot = podium.Empty("TimeSlot").Stretch();
    // The slot has no size on a tall screen, so the panel's own offset of (-440, 330) counts from
    // the slot's position. 440 - 440 = 0 centres it, and -475 + 330 = -145 puts the middle of the
    // 130-unit panel 145 below the top, leaving 80 units above it.
    orientation.Add(timeSlot.GetObject(),
                    OrientationLayout::Placement::At({0.5f, 1.f}, {0.f, 0.f}, {440.f, -80.f - 65.f - 330.f}));
    UiElement& times =
        timeSlot.Empty("TimePanel").Anchor(Anchor::Center).Size(860.f, 130.f).Position(-440.f, 330.f);
    // Boxes 410 wide at x of 215 and -215 end 10 units from the middle, a gap of 20. The texts
    // start at 116, past the icon that covers 14 to 110.
    auto timeBox = [&](const char* name, const char* caption, std::string_view icon, float x,
                       Color tint) -> UiElement& {
        UiElement& box = times.Empty(name)
                             .Anchor(Anchor::Center)
                             .Size(410.f, 124.f)
                             .Position(x, 0.f)
                             .Sprite(Art::Pill)
                             .Color(tint);
        box.Image("Icon", icon).Anchor(Anchor::Left).Size(96.f, 96.f).Position(14.f, 2.f);
        Kit::Text(box, caption, TextStyles::Caption, "Caption")
            .Stretch({.left = 116.f, .right = 24.f, .top = 10.f, .bottom = 70.f})
            .TextColor(Palette::TextMuted);
        return box;
    };
    // This box has to be created before the player's, or it would be drawn over it and could not
    // come out from behind.
    UiElement& best = timeBox("BestTimePanel", "BEST", Art::IconTrophy, 215.f, Palette::PanelDeep);
    UiElement& bestText = Kit::Text(best, "00:00:00", TextStyles::Number, "BestTime")
                              .Stretch({.left = 116.f, .right = 24.f, .top = 46.f, .bottom = 12.f});
    UiElement& yours = timeBox("YourTimePanel", "YOUR TIME", Art::IconClock, -215.f, Palette::Panel);
    UiElement& yourText = Kit::Text(yours, "00:00:00", TextStyles::Number, "YourTime")
                              .Stretch({.left = 116.f, .right = 24.f, .top = 46.f, .bottom = 12.f});
    parts.timePanel = &times.Rect();
    parts.yourTimePanel = &yours.Rect();
    parts.bestTimePanel = &best.Rect();
    parts.yourTime = &LabelOf(yourText);
    parts.bestTime = &LabelOf(bestText);

    // The results on the right; on a tall screen under the stage, wider, at the column's foot.
    UiElement& results =
        Kit::Panel(podium, "ResultsPanel", {780.f, 800.f}).Anchor(Anchor::Center).Position(480.f, 10.f);
    // The stage's tall placement counts on this height: the results fill the column's lowest 800
    // units and the stage is set at 810, so a change to one needs a change to the other.
    orientation.Add(results.GetObject(),
                    OrientationLayout::Placement::At({0.5f, 0.f}, {1030.f, 800.f}, {0.f, 0.f}));
    Kit::Ribbon(results, "ResultsTitle", "RESULTS", 600.f).Anchor(Anchor::Top).Position(0.f, 50.f);
    // Rows are 94 high and 106 apart, a gap of 12. The first is centred at 225 and the sixth at
    // 225 - 106 x 5 = -305, with its lower edge at -352 inside the panel's -400. A seventh,
    // centred at -411, would not fit.
    for (int i = 0; i < 6; ++i) {
        UiElement& row = results.Empty(fmt::format("Row{}", i + 1))
                             .Anchor(Anchor::Center)
                             .Size(700.f, 94.f)
                             .Position(0.f, 225.f - 106.f * static_cast<float>(i))
                             .Sprite(Art::Row)
                             .Color(Palette::Row);
        UiElement& badge = row.Empty("Place")
                               .Anchor(Anchor::Left)
                               .Size(76.f, 76.f)
                               .Position(20.f, 2.f)
                               .Sprite(Art::PlaceBadge, false);
        Kit::Text(badge, fmt::format("{}", i + 1), TextStyles::OnCard, "PlaceNumber")
            .Stretch(Edges::All(8.f));
        // The box is 700 - 112 - 196 = 392 wide and ends at 504, about where the time box starts
        // at 500, so widening one means narrowing the other.
        UiElement& nickname = Kit::Text(row, "", NicknameStyle, "Nickname")
                                  .Stretch({.left = 112.f, .right = 196.f, .top = 8.f, .bottom = 14.f})
                                  .Align(engine::HorizontalAlign::Left);
        // A long nickname takes two lines before it gets small.
        LabelOf(nickname).SetWrap(true);
        UiElement& score = Kit::Text(row, "", RowTimeStyle, "Time")
                               .Stretch({.left = 500.f, .right = 26.f, .top = 10.f, .bottom = 16.f})
                               .Align(engine::HorizontalAlign::Right);
        auto& panel = row.GetObject().Add<FinisherPanel>(
            FinisherPanel::Parts{.finisherNickname = &LabelOf(nickname),
                                 .finisherScore = &LabelOf(score),
                                 .panelImage = &row.Get<UiImage>(),
                                 .placePanelImage = &badge.Get<UiImage>()});
        parts.finisherPanels.emplace_back(&panel);
    }

    // A child of the root and not of the column, so the column's zoom does not reach it and it
    // needs a tall scale of its own.
    UiElement& next =
        Kit::Button(root, "NextButton", "NEXT",
                    {.color = Kit::ButtonColor::Green, .size = {440.f, 128.f}, .icon = Art::IconNext})
            .Anchor(Anchor::Center)
            .Position(480.f, -455.f);
    // Centred in the floor: the scaled button is 128 x 1.6 = 204.8 high, which leaves (400 -
    // 204.8) / 2 = 97.6 below it and as much above.
    OrientationLayout::Placement tallNext = OrientationLayout::Placement::At(
        {0.5f, 0.f}, {440.f, 128.f}, {0.f, (TallFloor - 128.f * TallNextScale) / 2.f});
    tallNext.scale = TallNextScale;
    orientation.Add(next.GetObject(), tallNext);
    parts.nextButton = &next.Get<engine::Button>();

    auto& view = root.GetObject().Add<RunResultView>(std::move(parts),
                                                     RunResultView::Links{.winPanelView = rewardPanel});
    root.GetObject().SetActive(false);
    return view;
}

// --- reward panel ---------------------------------------------------------------------------------------

WinPanelView& BuildRewardPanel(UiElement& root, LevelProgressView* experience, IRewardedAds* ads) {
    engine::CanvasGroup& group = ScreenRoot(root);
    Kit::Dimmer(root);
    WinPanelView::Parts parts;
    parts.canvasGroup = &group;
    parts.backgroundPattern = &Pattern(root);

    UiElement& panel =
        Kit::Panel(root, "RewardPanel", {1280.f, 780.f}).Anchor(Anchor::Center).Position(0.f, 50.f);
    parts.panel = &panel.GetObject();
    UiElement& title = Kit::Ribbon(panel, "Title", "YOU WIN!", 760.f).Anchor(Anchor::Top).Position(0.f, 56.f);
    parts.titleRect = &title.GetObject();
    // The ribbon names its label after itself, so "Title" gives "TitleText"; the counter "Stars"
    // is read the same way further down. Renaming the part means changing this string too.
    parts.titleText = PartOf<engine::Label>(title, "TitleText");

    // The place: a cup for the first three, a medal for the rest, with the place number on it.
    UiElement& place =
        panel.Empty("FinishPlace").Anchor(Anchor::Center).Size(210.f, 210.f).Position(0.f, 205.f);
    // Lit from the start, unlike the other glows, and made before the cups so that it shines
    // behind them.
    Glow(place, "PlaceGlow", 380.f).GetObject().SetActive(true);
    // The order gold, silver, bronze makes the index in cupsRect the place minus one. Cups and
    // medal are stacked on the same spot, and choosing among them is left to the view. An object's
    // name is the art name less its first three characters.
    for (std::string_view cup : {Art::CupGold, Art::CupSilver, Art::CupBronze}) {
        UiElement& c = place.Image(std::string(cup.substr(3)), cup).Stretch();
        parts.cupsRect.emplace_back(&c.GetObject());
    }
    UiElement& medal = place.Image("CupBackground", Art::CupBackground).Stretch(Edges::All(20.f));
    parts.cupBackground = &medal.GetObject();
    UiElement& placeText = Kit::Text(place, "1", TextStyles::Title, "PlaceText")
                               .Anchor(Anchor::Center)
                               .Size(160.f, 110.f)
                               .Position(0.f, 30.f);
    parts.playerPlaceText = &LabelOf(placeText);

    // The season pass's stars.
    UiElement& stars = Kit::Counter(panel, "Stars", Art::IconStar, {330.f, 80.f}, "0/0")
                           .Anchor(Anchor::Center)
                           .Position(12.f, 58.f);
    parts.starsRect = &stars.GetObject();
    parts.starsText = PartOf<engine::Label>(stars, "StarsText");

    // The cards.
    UiElement& cards = panel.Empty("Rewards").Anchor(Anchor::Center).Size(1100.f, 230.f).Position(0.f, -85.f);
    struct CardKind {
        const char* name;
        RewardType type;
        std::string_view icon;
    };
    const std::array<CardKind, 4> kinds{CardKind{"MoneyCard", RewardType::Money, Art::IconCoin},
                                        CardKind{"DiamondsCard", RewardType::Diamonds, Art::IconGem},
                                        CardKind{"ExperienceCard", RewardType::Experience, Art::IconXp},
                                        CardKind{"StarsCard", RewardType::Stars, Art::IconStar}};
    // The cards are 210 wide and 250 apart, a gap of 40, at -375, -125, 125 and 375. The start is
    // half of 3 x 250, which keeps the row centred; five cards would have to start at -500.
    for (size_t i = 0; i < kinds.size(); ++i) {
        UiElement& card = cards.Empty(kinds[i].name)
                              .Anchor(Anchor::Center)
                              .Size(210.f, 210.f)
                              .Position(-375.f + 250.f * static_cast<float>(i), 0.f);
        // Creation order sets the depth: the lasting glow goes behind the face, the flash and the
        // pulse in front of it.
        UiElement& lasting = Glow(card, "Glow", 330.f, Palette::Gold.WithAlpha(0.8f));
        UiElement& face = card.Empty("Face").Stretch().Sprite(Art::Card).Color(Palette::Card);
        face.Image("Icon", kinds[i].icon).Anchor(Anchor::Center).Size(108.f, 108.f).Position(0.f, 28.f);
        UiElement& value = CountingText(face, "+0",
                                        Kit::TextStyle{.fontSize = 52.f,
                                                       .outlineWidth = 5.f,
                                                       .shadowDrop = 4.f,
                                                       .evenDigits = true,
                                                       .minFontSize = 24.f},
                                        "Value")
                               .Anchor(Anchor::Bottom)
                               .Size(200.f, 70.f)
                               .Position(0.f, 40.f);
        UiElement& open = Glow(card, "Flash", 300.f);
        UiElement& bounce = Glow(card, "Pulse", 260.f, Palette::Gold);
        // cardRect is the face and not the card, so turning or scaling that rect leaves the three
        // glows, its siblings, as they are.
        auto& reward =
            card.GetObject().Add<RewardCard>(RewardCard::Parts{.cardRect = &face.Rect(),
                                                               .valueText = &LabelOf(value),
                                                               .cardOpenParticle = &open.GetObject(),
                                                               .cardBounceParticle = &bounce.GetObject(),
                                                               .cardPermanentParticle = &lasting.GetObject(),
                                                               .rewardType = kinds[i].type});
        parts.rewardCards.emplace_back(&reward);
    }

    // The roulette: five sections on a shallow arc, the arrow riding above them.
    UiElement& wheel =
        panel.Empty("Roulette").Anchor(Anchor::Center).Size(960.f, 130.f).Position(0.f, -280.f);
    // Multipliers and tints share the section's index. Both point arrays are one longer, because
    // section i lies between points i and i + 1, so a new section means extending all four arrays.
    const std::array<int, 5> multipliers{2, 3, 5, 3, 2};
    const std::array<Color, 5> tints{Palette::Blue, Palette::Green, Palette::Coral, Palette::Green,
                                     Palette::Blue};
    const std::array<float, 6> pointX{-470.f, -282.f, -94.f, 94.f, 282.f, 470.f};
    const std::array<float, 6> pointY{0.f, 14.f, 20.f, 20.f, 14.f, 0.f};
    RouletteArrow::Parts wheelParts;
    for (size_t i = 0; i < multipliers.size(); ++i) {
        // A section is centred between its two points and 60 units lower, under the arrow's path.
        // The first gets x = (-470 - 282) / 2 = -376 and y = (0 + 14) / 2 - 60 = -53, the middle
        // one 0 and -40. Points are 188 apart, so sections of 182 leave gaps of 6.
        float x = (pointX[i] + pointX[i + 1]) / 2.f;
        float y = (pointY[i] + pointY[i + 1]) / 2.f - 60.f;
        UiElement& section = wheel.Empty(fmt::format("Section{}", i + 1))
                                 .Anchor(Anchor::Center)
                                 .Size(182.f, 68.f)
                                 .Position(x, y)
                                 .Sprite(Art::Pill)
                                 .Color(tints[i]);
        UiElement& label = Kit::Text(section, fmt::format("x{}", multipliers[i]), TextStyles::Body, "Text")
                               .Stretch(Edges::All(6.f));
        // The two lists are filled together, so the text at an index shows the multiplier at that
        // index.
        wheelParts.sectionMultipliers.push_back(multipliers[i]);
        wheelParts.sectionTexts.emplace_back(&LabelOf(label));
    }
    for (size_t i = 0; i < pointX.size(); ++i) {
        UiElement& point = wheel.Empty(fmt::format("Point{}", i))
                               .Anchor(Anchor::Center)
                               .Size(4.f, 4.f)
                               .Position(pointX[i], pointY[i]);
        wheelParts.controlPoints.emplace_back(&point.GetObject());
    }
    // The look-at target lies far under the wheel so that the arrow tilts only a little along the
    // arc: from an end point, 470 to the side and 1400 above it, the line to the target leans
    // about 19 degrees from upright, from the middle not at all.
    UiElement& aim = wheel.Empty("AimFrom").Anchor(Anchor::Center).Size(4.f, 4.f).Position(0.f, -1400.f);
    // The arrow turns about its pivot, a tenth of its height or 7.4 units up from the lower edge,
    // so its lower end hardly moves while it tilts.
    UiElement& arrow = wheel.Image("Arrow", Art::RouletteArrow)
                           .Anchor(Anchor::Center)
                           .Pivot({0.5f, 0.1f})
                           .Size(52.f, 74.f)
                           .Position(0.f, 20.f);
    wheelParts.arrow = &arrow.GetObject();
    wheelParts.lookAtEnabled = true;
    wheelParts.lookAtTarget = &aim.GetObject();
    auto& roulette = wheel.GetObject().Add<RouletteArrow>(std::move(wheelParts), RouletteArrow::Settings{});
    parts.rouletteArrow = &roulette;
    parts.rewardsCanvas = {&cards.GetObject(), &wheel.GetObject(), &stars.GetObject()};

    UiElement& multiply =
        Kit::Button(panel, "MultiplierButton", "GET x2",
                    {.color = Kit::ButtonColor::Green, .size = {540.f, 128.f}, .glare = true})
            .Anchor(Anchor::Center)
            .Position(0.f, -440.f);
    parts.multiplierButton = &multiply.Get<LumiroButtonUI>();
    parts.getButtonText = parts.multiplierButton->ButtonText();

    // Put together by hand from a pill, a plain button and the press effect. At 68 high its top
    // edge, -506, is 2 units under the green button. Its lower edge, -574, is -524 on the screen
    // because the panel is raised by 50, which leaves 16 units above the bottom of the 1080-unit
    // layout.
    UiElement& noThanks =
        panel.Empty("NoThanksButton").Anchor(Anchor::Center).Size(360.f, 68.f).Position(0.f, -540.f);
    noThanks.Sprite(Art::Pill).Color(Palette::Outline.WithAlpha(0.55f));
    auto& noThanksButton = noThanks.GetObject().Add<engine::Button>();
    Kit::Text(noThanks, "No, thanks", TextStyles::Body, "Label").Stretch().TextColor(Palette::TextMuted);
    noThanks.GetObject().Add<ButtonPressEffect>();
    parts.noThxButton = &noThanksButton;

    // A child of the root made after the panel, so the hint is drawn over it. MakeToast centres it
    // and the next line lowers it by 150 units; Show resets scale and alpha but not the position,
    // so the offset lasts.
    parts.tooltipHint = &Kit::MakeToast(root, "RewardHint");
    parts.tooltipHint->GetObject().Get<engine::RectTransform>()->SetAnchoredPosition({0.f, -150.f});

    auto& view = root.GetObject().Add<WinPanelView>(
        std::move(parts), WinPanelView::Links{.levelProgressView = experience, .ads = ads});
    root.GetObject().SetActive(false);
    return view;
}

// --- experience screen ----------------------------------------------------------------------------------

LevelProgressView& BuildExperienceScreen(UiElement& root, const ExperienceScreenLinks& links) {
    engine::CanvasGroup& group = ScreenRoot(root);
    Kit::Dimmer(root);
    LevelProgressView::Parts parts;
    parts.canvasGroup = &group;
    parts.patternImage = &Pattern(root);

    UiElement& panel =
        Kit::Panel(root, "ExperiencePanel", {1200.f, 760.f}).Anchor(Anchor::Center).Position(0.f, 40.f);
    parts.panel = &panel.GetObject();
    UiElement& title =
        Kit::Ribbon(panel, "Title", "EXPERIENCE", 760.f).Anchor(Anchor::Top).Position(0.f, 56.f);
    parts.titleRect = &title.GetObject();

    // The level badge and the bar.
    UiElement& glow = Glow(panel, "BadgeGlow", 330.f, Palette::Gold.WithAlpha(0.9f));
    glow.Anchor(Anchor::Center).Position(-420.f, 190.f);
    UiElement& burst = Glow(panel, "LevelUpGlow", 420.f);
    burst.Anchor(Anchor::Center).Position(-420.f, 190.f);
    UiElement& badge = panel.Empty("LevelBadge")
                           .Anchor(Anchor::Center)
                           .Size(170.f, 180.f)
                           .Position(-420.f, 190.f)
                           .Sprite(Art::LevelBadge, false);
    UiElement& level = CountingText(badge, "1", TextStyles::Title, "LevelText")
                           .Stretch({.left = 14.f, .right = 14.f, .top = 30.f, .bottom = 40.f});
    Kit::Text(panel, "LEVEL", TextStyles::Caption, "LevelCaption")
        .Anchor(Anchor::Center)
        .Size(200.f, 44.f)
        .Position(-420.f, 70.f)
        .TextColor(Palette::TextMuted);
    parts.playerLevelRect = &badge.GetObject();
    parts.playerLevelText = &LabelOf(level);
    parts.progressExpParticle = &glow.GetObject();
    parts.levelUpExpParticle = &burst.GetObject();

    UiElement& bar = Kit::Bar(panel, "XpBar", {700.f, 76.f}).Anchor(Anchor::Center).Position(110.f, 190.f);
    // The left margin clears the icon: the bar starts at 110 - 350 = -240, where the 116-unit icon
    // is centred, so the icon covers the first 58 units and the text begins at 60.
    UiElement& xp = Kit::Text(bar, "0/150", TextStyles::Body, "XpText")
                        .Stretch({.left = 60.f, .right = 20.f, .top = 8.f, .bottom = 12.f});
    // The Body style leaves even digits off; turning them on for this label alone keeps the text
    // steady while the numbers change.
    xp.GetObject().Get<engine::Label>()->EditFormat().evenDigits = true;
    UiElement& icon =
        panel.Image("XpIcon", Art::IconXp).Anchor(Anchor::Center).Size(116.f, 116.f).Position(-240.f, 192.f);
    parts.progressBarRect = &bar.GetObject();
    parts.progressBarIconRect = &icon.GetObject();
    parts.levelProgressSlider = PartOf<UiImage>(bar, "XpBarFill");
    parts.playerXPText = &LabelOf(xp);

    // The next level's card under its lock.
    Kit::Text(panel, "NEXT LEVEL", TextStyles::Caption, "CardCaption")
        .Anchor(Anchor::Center)
        .Size(400.f, 44.f)
        .Position(0.f, 60.f)
        .TextColor(Palette::TextMuted);
    UiElement& card = panel.Empty("LevelCard")
                          .Anchor(Anchor::Center)
                          .Size(560.f, 320.f)
                          .Position(0.f, -120.f)
                          .Sprite(Art::Card)
                          .Color(Palette::Card);
    // The rays are only the first sprite: the lines below replace them with a flat rounded one,
    // sliced so that its corners keep their shape at 520 by 170. Without preserveAspect it fills
    // that whole size.
    UiElement& preview = card.Image("Preview", Art::Rays)
                             .Anchor(Anchor::Top)
                             .Size(520.f, 170.f)
                             .Position(0.f, -20.f)
                             .Color(Palette::Blue);
    preview.Get<UiImage>().preserveAspect = false;
    preview.Get<UiImage>().SetSprite("ui/builtin/rounded_flat");
    preview.Get<UiImage>().type = UiImage::Type::Sliced;
    card.Image("Badge", Art::Flag).Anchor(Anchor::Center).Size(96.f, 116.f).Position(8.f, 55.f);
    UiElement& name = Kit::Text(card, "",
                                Kit::TextStyle{.fontSize = 46.f,
                                               .color = Palette::TextDark,
                                               .outlineWidth = 0.f,
                                               .shadowDrop = 0.f,
                                               .minFontSize = 24.f},
                                "CardName")
                          .Anchor(Anchor::Bottom)
                          .Size(520.f, 60.f)
                          .Position(0.f, 76.f);
    UiElement& location = Kit::Text(card, "",
                                    Kit::TextStyle{.fontSize = 30.f,
                                                   .color = Palette::PanelDeep,
                                                   .outlineWidth = 0.f,
                                                   .shadowDrop = 0.f,
                                                   .minFontSize = 20.f},
                                    "CardLocation")
                              .Anchor(Anchor::Bottom)
                              .Size(520.f, 44.f)
                              .Position(0.f, 34.f);
    UiElement& difficulty = card.Empty("Difficulty")
                                .Anchor(Anchor::TopRight)
                                .Size(220.f, 60.f)
                                .Position(-32.f, -32.f)
                                .Sprite(Art::Pill)
                                .Color(Palette::Coral);
    UiElement& difficultyText =
        Kit::Text(difficulty, "", TextStyles::Caption, "DifficultyText").Stretch(Edges::All(8.f));
    parts.cardRect = &card.GetObject();
    parts.cardName = &LabelOf(name);
    parts.cardLocation = &LabelOf(location);
    parts.cardDifficulty = &LabelOf(difficultyText);
    parts.cardPreview = &preview.Get<UiImage>();
    // The card says this until another name is written into the label.
    name.Text("ALL LEVELS OPEN");

    // The lock dims the picture only, so the level's name stays readable under it.
    UiElement& lock = card.Empty("Lock").Stretch();
    // This group belongs to the lock and not to the card, although Parts calls it cardCanvasGroup:
    // fading it takes away the veil, the lock picture and the caption while the card below stays.
    auto& veil = lock.GetObject().Add<engine::CanvasGroup>(1.f);
    // Anchor, size and offset repeat those of the preview so that the veil covers exactly the
    // picture; they have to change together.
    lock.Empty("Veil")
        .Anchor(Anchor::Top)
        .Size(520.f, 170.f)
        .Position(0.f, -20.f)
        .Sprite("ui/builtin/rounded_flat")
        .Color(Palette::Outline.WithAlpha(0.62f));
    UiElement& lockImage =
        lock.Image("LockImage", Art::Lock).Anchor(Anchor::Center).Size(84.f, 98.f).Position(0.f, 86.f);
    UiElement& lockInfo = Kit::Text(lock, "LOCKED", TextStyles::Caption, "LockInfo")
                              .Anchor(Anchor::Center)
                              .Size(500.f, 48.f)
                              .Position(0.f, 8.f);
    parts.lockCardRect = &lock.GetObject();
    parts.cardCanvasGroup = &veil;
    parts.lockImageRect = &lockImage.GetObject();
    parts.lockInfoRect = &lockInfo.GetObject();

    // Both buttons are centred on the panel's lower edge at -380, half in and half out. Back ends
    // at -470 + 66 = -404 and the match button starts at 100 - 280 = -180, so 224 units lie
    // between them.
    UiElement& back = Kit::IconButton(panel, "BackButton", Art::IconBack, Kit::ButtonColor::Violet, 132.f)
                          .Anchor(Anchor::Center)
                          .Position(-470.f, -380.f);
    UiElement& next = Kit::Button(panel, "NextMatchButton", "NEXT MATCH",
                                  {.color = Kit::ButtonColor::Green, .size = {560.f, 128.f}, .glare = true})
                          .Anchor(Anchor::Center)
                          .Position(100.f, -380.f);
    parts.backButton = &back.Get<engine::Button>();
    parts.nextMatchButton = &next.Get<engine::Button>();

    // Only the view receives the scene links: the lines above are layout, and the buttons get no
    // actions here but reach the view through Parts.
    auto& view = root.GetObject().Add<LevelProgressView>(
        std::move(parts),
        LevelProgressView::Links{.sceneService = links.sceneService, .mainMenuScene = links.mainMenuScene});
    root.GetObject().SetActive(false);
    return view;
}

}  // namespace Lumiro::UI
