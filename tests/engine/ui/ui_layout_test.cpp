/*
 * Checks where layout puts rectangles: canvases scaled to a screen, children placed by anchors,
 * and groups and fitters that size their children or themselves. Each test builds a small tree,
 * runs a layout pass and compares the result with numbers worked out from its inputs. Screen
 * canvases are laid out by running a frame; world canvases take their size from their own
 * rectangle and are laid out by a direct call. Sizes set on a rectangle show up in its results
 * only after the next pass. Local coordinates have y up, screen rectangles y down.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"
#include "ui_test_support.h"

namespace engine {
namespace {

using uitest::HeadlessUi;

Object& MakeCanvas(Scene& scene, CanvasSettings s = {}) {
    Object& o = scene.CreateObject("Canvas");
    o.Add<RectTransform>();
    o.Add<Canvas>(s);
    return o;
}

// The size delta is the size itself only while the anchors meet in one point; for stretched
// anchors it is added to the distance between them.
RectTransform& Child(Object& parent, const std::string& name, Vec2 size = {100.f, 100.f}) {
    Object& o = parent.CreateChild(name);
    auto& r = o.Add<RectTransform>();
    r.SetSizeDelta(size);
    return r;
}

// Compares corner by corner. Half a unit is allowed by default, since scaled canvases seldom land
// on whole pixels.
void ExpectRect(const Rect& r, Vec2 min, Vec2 max, float tolerance = 0.5f) {
    EXPECT_NEAR(r.min.x, min.x, tolerance);
    EXPECT_NEAR(r.min.y, min.y, tolerance);
    EXPECT_NEAR(r.max.x, max.x, tolerance);
    EXPECT_NEAR(r.max.y, max.y, tolerance);
}

// One screen shape with the scale and canvas size expected of it. The two belong together: canvas
// size times scale gives back the screen, as in 1440 * (1024 / 1920) = 768.
struct ShapeCase {
    int width, height;
    CanvasScaling scaling;
    // Matters for MatchWidthOrHeight, where 1 means that the height alone decides; the other cases
    // leave it at 0.
    float match;
    float scale;
    Vec2 canvasSize;
};

class CanvasShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CanvasShapes, ScalesToTheReferenceAndKeepsCornersOnScreen) {
    const ShapeCase& c = GetParam();
    HeadlessUi ui(c.width, c.height);
    CanvasSettings s;
    s.scaling = c.scaling;
    s.matchWidthOrHeight = c.match;
    Object& canvas = MakeCanvas(ui.GetScene(), s);
    // A 200 x 100 badge 20 units in from the top right corner, and a bar along the bottom.
    RectTransform& badge = Child(canvas, "Badge", {200.f, 100.f});
    badge.SetAnchor(Anchor::TopRight);
    badge.SetSizeDelta({200.f, 100.f});
    // Both offsets are negative because the canvas has y up and x to the right, so inwards from
    // this corner is left and down. The anchor call has moved the pivot to that corner as well, so
    // the 20 units are measured from the badge's own corner.
    badge.SetAnchoredPosition({-20.f, -20.f});
    RectTransform& bar = Child(canvas, "Bar");
    // Anchored to the whole bottom edge, with no offset at the sides and 80 up from it: as wide as
    // the canvas on every screen, and 80 units tall.
    bar.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    bar.SetPivot({0.5f, 0.f});
    bar.SetOffsets({0.f, 0.f}, {0.f, 80.f});
    ui.fingers.Frame();

    auto* cv = canvas.Get<Canvas>();
    EXPECT_NEAR(cv->ScaleFactor(), c.scale, 1e-3f);
    EXPECT_NEAR(cv->Size().x, c.canvasSize.x, 0.5f);
    EXPECT_NEAR(cv->Size().y, c.canvasSize.y, 0.5f);
    auto w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    // On the 1280 x 720 screen with a scale of 2/3 the badge runs from x 1133.3 to 1266.7 and from
    // y 13.3 to 80.
    ExpectRect(badge.ScreenRect(), {w - 220.f * c.scale, 20.f * c.scale},
               {w - 20.f * c.scale, 120.f * c.scale});
    ExpectRect(bar.ScreenRect(), {0.f, h - 80.f * c.scale}, {w, h});
    // 30 units from the right edge is inside the badge, 10 units is still in the margin beside it.
    EXPECT_TRUE(badge.ContainsScreenPoint({w - 30.f * c.scale, 30.f * c.scale}));
    EXPECT_FALSE(badge.ContainsScreenPoint({w - 10.f * c.scale, 30.f * c.scale}));
}

// The reference is 1920 x 1080. Expand takes the smaller of the two ratios, so the canvas is never
// smaller than the reference: 1024 x 768 gives 0.533 and 0.711, and 0.533 wins. Shrink takes the
// larger one, so 2560 x 1080 gives 1.333 and a canvas only 810 tall.
INSTANTIATE_TEST_SUITE_P(
    Ui, CanvasShapes,
    ::testing::Values(
        ShapeCase{1920, 1080, CanvasScaling::Expand, 0.f, 1.f, {1920.f, 1080.f}},
        ShapeCase{1280, 720, CanvasScaling::Expand, 0.f, 2.f / 3.f, {1920.f, 1080.f}},
        ShapeCase{1024, 768, CanvasScaling::Expand, 0.f, 1024.f / 1920.f, {1920.f, 1440.f}},
        ShapeCase{2560, 1080, CanvasScaling::Expand, 0.f, 1.f, {2560.f, 1080.f}},
        ShapeCase{3840, 2160, CanvasScaling::Expand, 0.f, 2.f, {1920.f, 1080.f}},
        ShapeCase{1024, 768, CanvasScaling::MatchWidthOrHeight, 1.f, 768.f / 1080.f, {1440.f, 1080.f}},
        ShapeCase{2560, 1080, CanvasScaling::Shrink, 0.f, 2560.f / 1920.f, {1920.f, 810.f}}));

TEST(UiRectTransform, AnchorsPivotAndOffsetsPlaceAgainstTheParent) {
    HeadlessUi ui;
    CanvasSettings s;
    s.mode = CanvasMode::World;
    Object& canvas = MakeCanvas(ui.GetScene(), s);
    canvas.Get<RectTransform>()->SetSizeDelta({400.f, 300.f});
    RectTransform& r = Child(canvas, "Stretched");
    // The anchors span half of the 400 and all of the 300. The negative size delta is taken off
    // that: 200 - 20 = 180 and 300 - 40 = 260.
    r.SetAnchors({0.25f, 0.f}, {0.75f, 1.f});
    r.SetPivot({0.f, 1.f});
    r.SetSizeDelta({-20.f, -40.f});
    r.SetAnchoredPosition({10.f, -5.f});
    RectTransform& inner = Child(r.GetObject(), "Inner");
    // The first two numbers come off the width, the last two off the height.
    inner.Stretch({5.f, 15.f, 10.f, 20.f});
    canvas.Get<Canvas>()->LayOut();

    EXPECT_NEAR(r.Width(), 180.f, 1e-3f);
    EXPECT_NEAR(r.Height(), 260.f, 1e-3f);
    // The rectangle is relative to the pivot, here the top left corner, so it runs right and down
    // from zero.
    ExpectRect(r.GetRect(), {0.f, -260.f}, {180.f, 0.f});
    // The pivot is the anchors' reference point (x at the left anchor, y at the top) moved by the position.
    EXPECT_NEAR(r.GetObject().LocalPosition().x, -100.f + 10.f, 1e-3f);
    EXPECT_NEAR(r.GetObject().LocalPosition().y, 150.f - 5.f, 1e-3f);
    EXPECT_NEAR(inner.Width(), 180.f - 20.f, 1e-3f);
    EXPECT_NEAR(inner.Height(), 260.f - 30.f, 1e-3f);
    // Moving the object itself (a tween) moves the anchored position along.
    r.GetObject().SetLocalPosition(Vec2(-50.f, 100.f));
    canvas.Get<Canvas>()->LayOut();
    // The anchors' reference point is at -100, 150, so an object at -50, 100 is 50 to the right of
    // it and 50 below.
    EXPECT_NEAR(r.AnchoredPosition().x, 50.f, 1e-3f);
    EXPECT_NEAR(r.AnchoredPosition().y, -50.f, 1e-3f);
    // The parent growing stretches the child.
    canvas.Get<RectTransform>()->SetSizeDelta({800.f, 300.f});
    canvas.Get<Canvas>()->LayOut();
    // Half of 800, less the same 20.
    EXPECT_NEAR(r.Width(), 380.f, 1e-3f);
}

TEST(UiLayoutGroup, ColumnPlacesChildrenWithPaddingSpacingAndAlignment) {
    HeadlessUi ui;
    CanvasSettings s;
    s.mode = CanvasMode::World;
    Object& canvas = MakeCanvas(ui.GetScene(), s);
    RectTransform& column = Child(canvas, "Column", {500.f, 600.f});
    auto& g = column.GetObject().Add<LayoutGroup>(LayoutGroup::Kind::Column);
    // Left, right, top and bottom: inside, the column is 500 - 30 = 470 wide and 600 - 70 = 530
    // tall.
    g.padding = {10.f, 20.f, 30.f, 40.f};
    g.spacing = 5.f;
    g.childAlignment = Anchor::Top;
    std::vector<RectTransform*> kids;
    std::vector<LayoutElement*> elements;
    for (float h : {100.f, 50.f, 80.f}) {
        RectTransform& k = Child(column.GetObject(), "Item");
        auto& le = k.GetObject().Add<LayoutElement>();
        elements.push_back(&le);
        le.preferredHeight = h;
        le.preferredWidth = 200.f;
        kids.push_back(&k);
    }
    auto& canvasComponent = *canvas.Get<Canvas>();
    canvasComponent.LayOut();
    // Local rectangles of the children in the column's space (the column's rect runs -250..250, -300..300).
    auto placed = [&](RectTransform* k) {
        // Adding the position to the pivot-relative rectangle is enough, as the children are
        // neither turned nor scaled.
        Vec3 p = k->GetObject().LocalPosition();
        return Rect{Vec2(p) + k->GetRect().min, Vec2(p) + k->GetRect().max};
    };
    // Widths: preferred 200, centred in the 470 wide inside (from x -240 to 230).
    ExpectRect(placed(kids[0]), {-240.f + 135.f, 300.f - 30.f - 100.f}, {-240.f + 335.f, 270.f});
    // Each child starts 5 units of spacing below the one before: the first ends at 170, so this
    // one starts at 165.
    ExpectRect(placed(kids[1]), {-105.f, 165.f - 50.f}, {95.f, 165.f});
    ExpectRect(placed(kids[2]), {-105.f, 110.f - 80.f}, {95.f, 110.f});
    // Axis 1 is the height, axis 0 the width. Spacing lies only between children, so three of them
    // have two gaps.
    EXPECT_NEAR(ElementSizes(column, 1).preferred, 30.f + 100.f + 5.f + 50.f + 5.f + 80.f + 40.f, 1e-3f);
    EXPECT_NEAR(ElementSizes(column, 0).preferred, 230.f, 1e-3f);

    // Force-expanded: the space left over (600 - 70 - 240 = 290) is shared by all three, and widths fill.
    g.forceExpandHeight = true;
    g.forceExpandWidth = true;
    canvasComponent.LayOut();
    // An equal share of the rest goes to each child whatever its own size: 100 + 96.67 here.
    EXPECT_NEAR(kids[0]->Height(), 100.f + 290.f / 3.f, 0.01f);
    EXPECT_NEAR(kids[2]->Height(), 80.f + 290.f / 3.f, 0.01f);
    EXPECT_NEAR(kids[1]->Width(), 470.f, 0.01f);

    // Short of space, children shrink from preferred towards their minimum.
    g.forceExpandHeight = false;
    column.SetSizeDelta({500.f, 70.f + 115.f});
    // With minimums of 0 each child can give way, so the shortage is spread by preferred height:
    // the first gets 100 / 230 of 105, about 45.65.
    for (LayoutElement* le : elements) le->minHeight = 0.f;
    canvasComponent.LayOut();
    // 115 inside, 10 of it spacing: the children share 105 in proportion to what they preferred.
    EXPECT_NEAR(kids[0]->Height() + kids[1]->Height() + kids[2]->Height(), 105.f, 0.01f);
    EXPECT_NEAR(kids[0]->Height(), 100.f * 105.f / 230.f, 0.01f);
}

TEST(UiLayoutGroup, RowSharesFlexibleSpaceAndGridWrapsToItsWidth) {
    HeadlessUi ui;
    CanvasSettings s;
    s.mode = CanvasMode::World;
    Object& canvas = MakeCanvas(ui.GetScene(), s);
    RectTransform& row = Child(canvas, "Row", {1000.f, 100.f});
    auto& g = row.GetObject().Add<LayoutGroup>(LayoutGroup::Kind::Row);
    g.spacing = 10.f;
    RectTransform& fixed = Child(row.GetObject(), "Fixed");
    fixed.GetObject().Add<LayoutElement>().preferredWidth = 300.f;
    RectTransform& one = Child(row.GetObject(), "One");
    one.GetObject().Add<LayoutElement>().flexibleWidth = 1.f;
    RectTransform& three = Child(row.GetObject(), "Three");
    three.GetObject().Add<LayoutElement>().flexibleWidth = 3.f;
    RectTransform& ignored = Child(row.GetObject(), "Ignored", {50.f, 50.f});
    // Left out of the layout altogether: it takes no width and adds no gap, so the row counts
    // three children and two gaps.
    ignored.GetObject().Add<LayoutElement>().ignoreLayout = true;

    RectTransform& grid = Child(canvas, "Grid", {340.f, 400.f});
    auto& gg = grid.GetObject().Add<LayoutGroup>(LayoutGroup::Kind::Grid);
    gg.cellSize = {100.f, 50.f};
    gg.gridSpacing = {10.f, 20.f};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Child(grid.GetObject(), "Cell"));
    canvas.Get<Canvas>()->LayOut();

    EXPECT_NEAR(fixed.Width(), 300.f, 1e-3f);
    // The fixed child and the gaps leave 680 units, split 1 to 3 into 170 and 510.
    EXPECT_NEAR(one.Width(), (1000.f - 300.f - 20.f) * 0.25f, 1e-3f);
    EXPECT_NEAR(three.Width(), (1000.f - 300.f - 20.f) * 0.75f, 1e-3f);
    // The row is centred on its own origin, so its right edge is at 500 and the children fill it
    // completely.
    EXPECT_NEAR(three.GetObject().LocalPosition().x + three.GetRect().max.x, 500.f, 1e-3f);
    EXPECT_NEAR(ignored.Width(), 50.f, 1e-3f);
    // Three columns fit 340 units; the fourth cell starts the second row.
    EXPECT_NEAR(cells[3]->GetObject().LocalPosition().x, cells[0]->GetObject().LocalPosition().x, 1e-3f);
    // One row down is a cell and a gap: 50 + 20.
    EXPECT_NEAR(cells[0]->GetObject().LocalPosition().y - cells[3]->GetObject().LocalPosition().y, 70.f,
                1e-3f);
    // Two columns along: 2 * (100 + 10). Three columns take 320 of the 340 units, and a fourth
    // would need 430.
    EXPECT_NEAR(cells[2]->GetObject().LocalPosition().x - cells[0]->GetObject().LocalPosition().x, 220.f,
                1e-3f);
    // Five cells in three columns make two rows: 50 + 20 + 50.
    EXPECT_NEAR(ElementSizes(grid, 1).preferred, 120.f, 1e-3f);
}

TEST(UiLayoutGroup, SizeFitterGrowsWithTextAndWrappedTextGrowsTaller) {
    HeadlessUi ui;
    CanvasSettings s;
    s.mode = CanvasMode::World;
    Object& canvas = MakeCanvas(ui.GetScene(), s);
    RectTransform& tip = Child(canvas, "Tooltip");
    auto& fit = tip.GetObject().Add<ContentSizeFitter>();
    // Fitter and label share one object, so the box takes its size from its own text.
    fit.horizontal = fit.vertical = ContentSizeFitter::Fit::PreferredSize;
    auto& label = tip.GetObject().Add<Label>("Short", 40.f);
    canvas.Get<Canvas>()->LayOut();
    float shortWidth = tip.Width();
    // The fitted width is the text's width rounded up to a whole unit, so the text never lacks a
    // fraction of a unit.
    EXPECT_NEAR(shortWidth, std::ceil(label.PreferredSize().x), 0.01f);
    EXPECT_GT(tip.Height(), 40.f);
    label.SetText("A much longer message for the tooltip");
    canvas.Get<Canvas>()->LayOut();
    EXPECT_GT(tip.Width(), shortWidth * 3.f);

    // In a narrow column the same text wraps: the row it sits in grows taller.
    RectTransform& column = Child(canvas, "Column", {220.f, 100.f});
    auto& g = column.GetObject().Add<LayoutGroup>(LayoutGroup::Kind::Column);
    // Gives the text the column's full width; its height can be known only after that, since the
    // width decides where the lines break.
    g.forceExpandWidth = true;
    // The width stays at the 220 it was given and only the height follows the content.
    column.GetObject().Add<ContentSizeFitter>(ContentSizeFitter::Fit::Unconstrained,
                                              ContentSizeFitter::Fit::PreferredSize);
    RectTransform& text = Child(column.GetObject(), "Text");
    auto& wrapped = text.GetObject().Add<Label>("A much longer message for the tooltip", 40.f);
    canvas.Get<Canvas>()->LayOut();
    EXPECT_NEAR(text.Width(), 220.f, 0.01f);
    // More than three times the font size, so the text must have broken into several lines.
    EXPECT_GT(text.Height(), 3.f * 40.f);
    // The group has no padding set, so the column ends up exactly as tall as its one child.
    EXPECT_NEAR(column.Height(), text.Height(), 0.01f);
    EXPECT_FALSE(wrapped.Layout().overflows);
}

TEST(UiScreen, SafeAreaAndDpiConversions) {
    HeadlessUi ui(2000, 1000);
    // At a constant pixel size one unit is one pixel, so the safe area can be compared without a
    // scale.
    Object& canvas = MakeCanvas(ui.GetScene(), CanvasSettings{.scaling = CanvasScaling::ConstantPixelSize});
    RectTransform& safe = Child(canvas, "Safe");
    safe.GetObject().Add<SafeAreaFitter>();
    ui.Ui().SetSafeArea(Rect{{100.f, 0.f}, {1900.f, 950.f}});
    ui.fingers.Frame();
    // With y running down on screen, the area leaves out 100 pixels at each side and 50 at the
    // bottom.
    ExpectRect(safe.ScreenRect(), {100.f, 0.f}, {1900.f, 950.f});
    // An inch is 2.54 cm, so this holds for a screen of 96 dots per inch.
    EXPECT_NEAR(ui.Ui().PixelsToCentimeters(96.f), 2.54f, 1e-4f);
    EXPECT_NEAR(ui.Ui().CentimetersToPixels(2.54f), 96.f, 1e-3f);
    // A density of 0 gives nothing to convert with, so the conversion has to throw and not return
    // a number. The cast only discards the unused result.
    Screen dense{2000, 1000, 0.f};
    ui.engine.SetScreen(dense);
    EXPECT_THROW((void)ui.Ui().PixelsToCentimeters(10.f), std::logic_error);
}

}  // namespace
}  // namespace engine
