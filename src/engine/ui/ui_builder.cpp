/*
 * Makes interface objects in a scene through chained calls, each returning the element that the
 * next call works on. A part method finds the container through NewChild, makes an object below
 * it, dresses it from the builder's style, and has Keep record an element for it in the builder's
 * deque. Whether that element is a container decides if the next part goes inside it or beside it.
 * The style is read when a part is made, so a later change touches only later parts. Elements hold
 * plain pointers, so the builder and the objects must outlive their use.
 */
#include "engine/ui/ui_builder.h"

#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"

namespace engine {
namespace {

// Adds the component on first use, so Width, Height and Flexible can come in any order and share
// one.
LayoutElement& Element(Object& o) {
    auto* le = o.Get<LayoutElement>();
    return le ? *le : o.Add<LayoutElement>();
}

LayoutGroup* Group(Object& o) {
    return o.Get<LayoutGroup>();
}

RectTransform& RectOf(Object& o) {
    auto* r = o.Get<RectTransform>();
    return r ? *r : o.Add<RectTransform>();
}

}  // namespace

// --- the builder ---------------------------------------------------------------------------------------

UiBuilder::UiBuilder(Scene& s, UiStyle st) : style(std::move(st)), scene(s) {}

// A deque keeps references to its elements valid when one is added at the end, so an element held
// in a variable can be used after many more calls. A vector could move them.
UiElement& UiBuilder::Keep(Object& object, bool container) {
    elements.emplace_back(*this, object, container);
    return elements.back();
}

UiElement& UiBuilder::Canvas(std::string_view name, const CanvasSettings& settings) {
    Object& o = scene.CreateObject(std::string(name));
    o.Add<RectTransform>();
    o.Add<engine::Canvas>(settings);
    canvas = &o;
    return Keep(o, true);
}

UiElement& UiBuilder::Panel(std::string_view name) {
    if (!canvas) Canvas("Canvas");
    return Keep(*canvas, true).Panel(name);
}

// With container false, parts added to the element go beside the object, in its parent if it has
// one.
UiElement& UiBuilder::Wrap(Object& object, bool container) {
    RectOf(object);
    return Keep(object, container);
}

// --- structure -----------------------------------------------------------------------------------------

RectTransform& UiElement::Rect() const {
    return RectOf(*object);
}

// A part answers with its parent, kept as a new container element. An object without a parent
// serves as its own container, even if not marked as one.
UiElement& UiElement::Container() {
    if (container || !object->Parent()) return *this;
    return builder->Keep(*object->Parent(), true);
}

// From a button in a column in a panel, the container is the column and the result is the panel.
// After ScrollView the first Up gives the viewport and the second what holds it. With nothing
// above the container, the element itself comes back.
UiElement& UiElement::Up() {
    Object* parent = Container().object->Parent();
    if (!parent) return *this;
    return builder->Keep(*parent, true);
}

// The chain goes on from this element, whatever f adds.
UiElement& UiElement::Do(const std::function<void(UiElement&)>& f) {
    f(*this);
    return *this;
}

// Callers rely on the RectTransform added here and fetch it without a null check.
Object& UiElement::NewChild(std::string_view name) {
    Object& parent = Container().GetObject();
    Object& child = parent.CreateChild(std::string(name));
    child.Add<RectTransform>();
    return child;
}

UiElement& UiElement::Add(Object& child, bool isContainer) {
    return builder->Keep(child, isContainer);
}

// --- placement -----------------------------------------------------------------------------------------

UiElement& UiElement::Anchor(engine::Anchor a) {
    Rect().SetAnchor(a);
    return *this;
}

UiElement& UiElement::Anchors(Vec2 min, Vec2 max) {
    Rect().SetAnchors(min, max);
    return *this;
}

UiElement& UiElement::Pivot(Vec2 p) {
    Rect().SetPivot(p);
    return *this;
}

// An existing LayoutElement gets the size too, so that a layout group does not go back to the old
// preferred size. For a button built at 360 by 110, Size(200, 80) changes both places. Without
// one, only the rectangle changes.
UiElement& UiElement::Size(float width, float height) {
    Rect().SetSize({width, height});
    if (auto* le = object->Get<LayoutElement>()) {
        le->preferredWidth = width;
        le->preferredHeight = height;
    }
    return *this;
}

UiElement& UiElement::Position(float x, float y) {
    Rect().SetAnchoredPosition({x, y});
    return *this;
}

UiElement& UiElement::Stretch(Edges inset) {
    Rect().Stretch(inset);
    return *this;
}

UiElement& UiElement::Rotation(float degrees) {
    object->SetLocalRotation(degrees);
    return *this;
}

UiElement& UiElement::Scale(float s) {
    object->SetLocalScale(s);
    return *this;
}

UiElement& UiElement::Width(float w) {
    Element(*object).preferredWidth = w;
    return *this;
}

UiElement& UiElement::Height(float h) {
    Element(*object).preferredHeight = h;
    return *this;
}

UiElement& UiElement::Flexible(float width, float height) {
    auto& le = Element(*object);
    le.flexibleWidth = width;
    le.flexibleHeight = height;
    return *this;
}

UiElement& UiElement::IgnoreLayout() {
    Element(*object).ignoreLayout = true;
    return *this;
}

// Both axes are written on each call: Fit(true, false) followed by Fit(false, true) leaves only
// the vertical one fitted.
UiElement& UiElement::Fit(bool horizontal, bool vertical) {
    auto* f = object->Get<ContentSizeFitter>();
    if (!f) f = &object->Add<ContentSizeFitter>();
    f->horizontal =
        horizontal ? ContentSizeFitter::Fit::PreferredSize : ContentSizeFitter::Fit::Unconstrained;
    f->vertical = vertical ? ContentSizeFitter::Fit::PreferredSize : ContentSizeFitter::Fit::Unconstrained;
    return *this;
}

UiElement& UiElement::SafeArea() {
    if (!object->Get<SafeAreaFitter>()) object->Add<SafeAreaFitter>();
    return *this;
}

// --- looks ---------------------------------------------------------------------------------------------

UiElement& UiElement::Sprite(std::string_view name, bool sliced) {
    auto* image = object->Get<UiImage>();
    if (!image) image = &object->Add<UiImage>();
    image->SetSprite(name);
    image->type = sliced ? UiImage::Type::Sliced : UiImage::Type::Simple;
    return *this;
}

UiElement& UiElement::Color(const engine::Color& c) {
    // The image is tried first, then any other graphic. Only with neither is an image added.
    if (auto* image = object->Get<UiImage>())
        image->SetColor(c);
    else if (auto* g = object->Get<Graphic>())
        g->SetColor(c);
    else
        object->Add<UiImage>().SetColor(c);
    return *this;
}

UiElement& UiElement::Alpha(float a) {
    auto* g = object->Get<CanvasGroup>();
    (g ? *g : object->Add<CanvasGroup>()).SetAlpha(a);
    return *this;
}

UiElement& UiElement::Mask() {
    if (!object->Get<engine::Mask>()) object->Add<engine::Mask>();
    return *this;
}

UiElement& UiElement::Raycast(bool on) {
    for (Graphic* g : object->GetAll<Graphic>()) g->SetRaycastTarget(on);
    return *this;
}

UiElement& UiElement::Interactable(bool on) {
    for (Selectable* s : object->GetAll<Selectable>()) s->SetInteractable(on);
    return *this;
}

// --- text ----------------------------------------------------------------------------------------------

engine::Label* UiElement::FindLabel() const {
    // Looks on the object itself, then at a child named "Label" as made by Toggle, Dropdown and
    // EnsureLabel, then further down. On a container the last step can reach the label of a part
    // inside it.
    if (auto* l = object->Get<engine::Label>()) return l;
    if (Object* child = object->Find("Label"))
        if (auto* l = child->Get<engine::Label>()) return l;
    return object->GetInChildren<engine::Label>(true);
}

// The text methods below come through here, so FontSize or Align on an element with no label makes
// an empty one first. The new label fills the object less a margin and takes the button text
// colour, not textColor. Its raycast target is off, which leaves the pointer to the object it lies
// on.
engine::Label& UiElement::EnsureLabel() {
    if (engine::Label* l = FindLabel()) return *l;
    Object& child = object->CreateChild("Label");
    child.Add<RectTransform>().Stretch(Edges::Symmetric(16.f, 8.f));
    auto& label = child.Add<engine::Label>("", builder->style.fontSize);
    label.SetColor(builder->style.buttonTextColor);
    label.SetRaycastTarget(false);
    return label;
}

UiElement& UiElement::Text(std::string_view text) {
    EnsureLabel().SetText(text);
    return *this;
}

UiElement& UiElement::FontSize(float size) {
    EnsureLabel().SetFontSize(size);
    return *this;
}

UiElement& UiElement::Align(HorizontalAlign h, VerticalAlign v) {
    EnsureLabel().SetAlignment(h, v);
    return *this;
}

UiElement& UiElement::TextColor(const engine::Color& c) {
    EnsureLabel().SetColor(c);
    return *this;
}

UiElement& UiElement::Wrap(bool on) {
    EnsureLabel().SetWrap(on);
    return *this;
}

UiElement& UiElement::AutoSize(float minSize, float maxSize) {
    EnsureLabel().SetAutoSize(minSize, maxSize);
    return *this;
}

UiElement& UiElement::Outline(const engine::Color& c, float width) {
    EnsureLabel().SetOutline(c, width);
    return *this;
}

UiElement& UiElement::Plain() {
    EnsureLabel().SetPlain();
    return *this;
}

// --- containers ----------------------------------------------------------------------------------------

UiElement& UiElement::Column(std::string_view name) {
    Object& child = NewChild(name);
    // Inside a layout group the rectangle is left to that group. Elsewhere the column fills its
    // parent: panel.Column() covers the panel, while a Row added to that column is laid out by it.
    bool inGroup = Group(*child.Parent()) != nullptr;
    if (!inGroup) child.Get<RectTransform>()->Stretch();
    auto& g = child.Add<LayoutGroup>(LayoutGroup::Kind::Column);
    g.spacing = builder->style.spacing;
    g.childAlignment = engine::Anchor::Top;
    return Add(child, true);
}

UiElement& UiElement::Row(std::string_view name) {
    Object& child = NewChild(name);
    bool inGroup = Group(*child.Parent()) != nullptr;
    if (!inGroup) child.Get<RectTransform>()->Stretch();
    auto& g = child.Add<LayoutGroup>(LayoutGroup::Kind::Row);
    g.spacing = builder->style.spacing;
    g.childAlignment = engine::Anchor::Center;
    return Add(child, true);
}

UiElement& UiElement::Grid(Vec2 cellSize, int columns, std::string_view name) {
    Object& child = NewChild(name);
    if (!Group(*child.Parent())) child.Get<RectTransform>()->Stretch();
    auto& g = child.Add<LayoutGroup>(LayoutGroup::Kind::Grid);
    g.cellSize = cellSize;
    g.columns = columns;
    g.gridSpacing = Vec2(builder->style.spacing);
    g.childAlignment = engine::Anchor::Top;
    return Add(child, true);
}

// Builds a masked viewport, which fills its parent or asks for a share of a group's free space,
// and below it a content object with its own layout group. The content is what comes back, so
// later calls such as Size or Spacing act on it and not on the viewport.
UiElement& UiElement::ScrollView(std::string_view name, bool vertical) {
    Object& view = NewChild(name);
    if (!Group(*view.Parent()))
        view.Get<RectTransform>()->Stretch();
    else
        Element(view).flexibleWidth = Element(view).flexibleHeight = 1.f;
    view.Add<UiImage>().SetColor(engine::Color::Clear);  // takes drags between the items
    view.Add<engine::Mask>();
    auto& scroll = view.Add<engine::ScrollView>();
    scroll.vertical = vertical;
    scroll.horizontal = !vertical;
    Object& content = view.CreateChild("Content");
    auto& rect = content.Add<RectTransform>();
    auto& g = content.Add<LayoutGroup>(vertical ? LayoutGroup::Kind::Column : LayoutGroup::Kind::Row);
    g.spacing = builder->style.spacing;
    if (vertical) {
        // Pinned to the viewport's top edge and as wide as it. The pivot at the top makes the
        // content grow downwards when the fitter sets its height. The width follows the anchors,
        // so the fitter leaves it unconstrained.
        rect.SetAnchors({0.f, 1.f}, {1.f, 1.f});
        rect.SetPivot({0.5f, 1.f});
        rect.SetOffsets({0.f, 0.f}, {0.f, 0.f});
        g.childAlignment = engine::Anchor::Top;
        content.Add<ContentSizeFitter>(ContentSizeFitter::Fit::Unconstrained,
                                       ContentSizeFitter::Fit::PreferredSize);
    } else {
        // The same turned on its side: pinned to the left edge, as high as the viewport, growing
        // to the right.
        rect.SetAnchors({0.f, 0.f}, {0.f, 1.f});
        rect.SetPivot({0.f, 0.5f});
        rect.SetOffsets({0.f, 0.f}, {0.f, 0.f});
        g.childAlignment = engine::Anchor::Left;
        content.Add<ContentSizeFitter>(ContentSizeFitter::Fit::PreferredSize,
                                       ContentSizeFitter::Fit::Unconstrained);
    }
    scroll.content = &rect;
    return Add(content, true);
}

UiElement& UiElement::Spacing(float s) {
    // Both fields are set so that the call serves rows, columns and grids alike. Without a layout
    // group on the element it does nothing, so it belongs right after Column or Row: in
    // Column().Label("A").Spacing(8) it would address the label. On a toggle it alters the gap
    // between box and text.
    if (auto* g = Group(*object)) {
        g->spacing = s;
        g->gridSpacing = Vec2(s);
    }
    return *this;
}

UiElement& UiElement::Padding(float all) {
    return Padding(Edges::All(all));
}

UiElement& UiElement::Padding(Edges e) {
    if (auto* g = Group(*object)) g->padding = e;
    return *this;
}

UiElement& UiElement::ChildAlignment(engine::Anchor a) {
    if (auto* g = Group(*object)) g->childAlignment = a;
    return *this;
}

UiElement& UiElement::ControlChildSize(bool width, bool height) {
    if (auto* g = Group(*object)) {
        g->controlChildWidth = width;
        g->controlChildHeight = height;
    }
    return *this;
}

UiElement& UiElement::ExpandChildren(bool width, bool height) {
    if (auto* g = Group(*object)) {
        g->forceExpandWidth = width;
        g->forceExpandHeight = height;
    }
    return *this;
}

// --- parts ---------------------------------------------------------------------------------------------

UiElement& UiElement::Panel(std::string_view name) {
    // No size is set here; that is left to Size, Stretch or a group around the panel.
    Object& child = NewChild(name);
    const UiStyle& s = builder->style;
    auto& image = child.Add<UiImage>(s.panelSprite, UiImage::Type::Sliced);
    image.SetColor(s.panelColor);
    return Add(child, true);
}

UiElement& UiElement::Empty(std::string_view name) {
    return Add(NewChild(name), true);
}

UiElement& UiElement::Label(std::string_view text, std::string_view name) {
    // Without a name the first text names the object, and a later Text call does not rename it.
    std::string objectName = name.empty() ? std::string(text) : std::string(name);
    Object& child = NewChild(objectName);
    auto& label = child.Add<engine::Label>(text, builder->style.fontSize);
    label.SetColor(builder->style.textColor);
    label.SetRaycastTarget(false);
    return Add(child, false);
}

UiElement& UiElement::Image(std::string_view name, std::string_view sprite) {
    Object& child = NewChild(name);
    auto& image = child.Add<UiImage>(sprite, UiImage::Type::Simple);
    image.preserveAspect = true;
    image.SetRaycastTarget(false);
    return Add(child, false);
}

UiElement& UiElement::Button(std::string_view name, std::string_view text) {
    const UiStyle& s = builder->style;
    Object& child = NewChild(name);
    // The size goes into the rectangle, for free placement, and into the LayoutElement below, for
    // layout groups.
    child.Get<RectTransform>()->SetSizeDelta({s.buttonWidth, s.buttonHeight});
    auto& image = child.Add<UiImage>(s.buttonSprite, UiImage::Type::Sliced);
    image.SetColor(s.buttonColor);
    child.Add<engine::Button>();
    auto& le = child.Add<LayoutElement>();
    le.preferredWidth = s.buttonWidth;
    le.preferredHeight = s.buttonHeight;
    UiElement& e = Add(child, false);
    // Without text no label is made, which leaves room for an Icon. A later text call adds one.
    if (!text.empty()) e.Text(text);
    return e;
}

UiElement& UiElement::Icon(std::string_view sprite) {
    Object& icon = object->CreateChild("Icon");
    // Taken from the shorter side at the time of the call: a 360 by 110 button gives 110 * 0.18 =
    // 19.8 on each edge, leaving 320.4 by 70.4 for the picture. It is not worked out again, so
    // call Size before Icon.
    float inset = std::min(Rect().Size().x, Rect().Size().y) * 0.18f;
    icon.Add<RectTransform>().Stretch(Edges::All(inset));
    auto& image = icon.Add<UiImage>(sprite, UiImage::Type::Simple);
    image.preserveAspect = true;
    image.SetRaycastTarget(false);
    return *this;
}

// Makes a row that carries the toggle, holding a box with the check inside and a label beside it.
// The row has a layout group but its element is marked as a part, so the next part goes beside the
// toggle and not into the row.
UiElement& UiElement::Toggle(std::string_view name, std::string_view text, bool on) {
    const UiStyle& s = builder->style;
    Object& child = NewChild(name);
    auto& row = child.Add<LayoutGroup>(LayoutGroup::Kind::Row);
    row.spacing = s.spacing;
    row.childAlignment = engine::Anchor::Left;
    row.controlChildWidth = row.controlChildHeight = true;
    // The whole row takes the tap.
    child.Add<UiImage>().SetColor(engine::Color::Clear);
    auto& toggle = child.Add<engine::Toggle>();

    Object& box = child.CreateChild("Box");
    box.Add<RectTransform>();
    auto& boxImage = box.Add<UiImage>(s.boxSprite, UiImage::Type::Sliced);
    boxImage.SetColor(s.boxColor);
    boxImage.borderScale = 0.6f;
    auto& boxSize = box.Add<LayoutElement>();
    boxSize.preferredWidth = boxSize.preferredHeight = s.toggleSize;
    boxSize.minWidth = s.toggleSize;

    Object& check = box.CreateChild("Check");
    // In a box of 80 by 80 the inset is 9.6 on each side, which leaves 60.8 by 60.8 for the check.
    check.Add<RectTransform>().Stretch(Edges::All(s.toggleSize * 0.12f));
    auto& checkImage = check.Add<UiImage>(s.checkSprite, UiImage::Type::Simple);
    checkImage.SetColor(s.checkColor);
    checkImage.preserveAspect = true;
    checkImage.SetRaycastTarget(false);

    // The name matters: FindLabel looks for it, so Text and FontSize on the toggle reach this
    // label.
    Object& labelObject = child.CreateChild("Label");
    labelObject.Add<RectTransform>();
    auto& label = labelObject.Add<engine::Label>(text, s.fontSize);
    label.SetColor(s.textColor);
    label.SetAlignment(HorizontalAlign::Left);
    label.SetRaycastTarget(false);

    toggle.targetGraphic = &boxImage;
    toggle.checkGraphic = &checkImage;
    // Hidden by hand because a new toggle is off and Set returns early when the value does not
    // change: with on false, the next line would leave the check showing until a late update. With
    // on true it enables the check again, through the handle set above.
    checkImage.SetEnabled(false);
    toggle.SetIsOnWithoutNotify(on);
    return Add(child, false);
}

// The box holds a masked area in which the placeholder and the typed text fill the same space, one
// over the other, with the caret below the text object. The field component reaches these pieces
// through the handles set at the end.
UiElement& UiElement::TextField(std::string_view name, std::string_view placeholder) {
    const UiStyle& s = builder->style;
    Object& child = NewChild(name);
    child.Get<RectTransform>()->SetSizeDelta({s.fieldWidth, s.fieldHeight});
    auto& back = child.Add<UiImage>(s.boxSprite, UiImage::Type::Sliced);
    back.SetColor(s.boxColor);
    back.borderScale = 0.7f;
    auto& le = child.Add<LayoutElement>();
    le.preferredWidth = s.fieldWidth;
    le.preferredHeight = s.fieldHeight;
    auto& field = child.Add<engine::TextField>();

    Object& area = child.CreateChild("Text Area");
    area.Add<RectTransform>().Stretch(Edges::Symmetric(28.f, 10.f));
    area.Add<engine::Mask>();

    Object& hint = area.CreateChild("Placeholder");
    hint.Add<RectTransform>().Stretch();
    auto& hintLabel = hint.Add<engine::Label>(placeholder, s.fontSize);
    hintLabel.SetColor(s.placeholderColor);
    hintLabel.SetAlignment(HorizontalAlign::Left);
    hintLabel.SetWrap(false);
    hintLabel.SetPlain();
    hintLabel.SetRaycastTarget(false);

    Object& text = area.CreateChild("Text");
    text.Add<RectTransform>().Stretch();
    auto& textLabel = text.Add<engine::Label>("", s.fontSize);
    textLabel.SetColor(s.fieldTextColor);
    textLabel.SetAlignment(HorizontalAlign::Left);
    textLabel.SetWrap(false);
    textLabel.SetPlain();
    textLabel.SetRaycastTarget(false);

    Object& caret = text.CreateChild("Caret");
    caret.Add<RectTransform>();
    auto& caretImage = caret.Add<UiImage>();
    caretImage.SetColor(s.fieldTextColor);
    caretImage.SetRaycastTarget(false);
    caretImage.SetEnabled(false);

    field.textLabel = &textLabel;
    field.placeholder = &hintLabel;
    field.caret = &caretImage;
    field.targetGraphic = &back;
    return Add(child, false);
}

UiElement& UiElement::Dropdown(std::string_view name, std::vector<std::string> options) {
    const UiStyle& s = builder->style;
    Object& child = NewChild(name);
    child.Get<RectTransform>()->SetSizeDelta({s.fieldWidth, s.fieldHeight});
    auto& back = child.Add<UiImage>(s.boxSprite, UiImage::Type::Sliced);
    back.SetColor(s.boxColor);
    back.borderScale = 0.7f;
    auto& le = child.Add<LayoutElement>();
    le.preferredWidth = s.fieldWidth;
    le.preferredHeight = s.fieldHeight;
    auto& dropdown = child.Add<engine::Dropdown>();
    dropdown.style.textColor = s.fieldTextColor;
    dropdown.style.fontSize = s.fontSize;

    Object& caption = child.CreateChild("Label");
    // The 90 keeps the caption clear of the arrow, which is 44 wide and sits 50 in from the right
    // edge.
    caption.Add<RectTransform>().Stretch({28.f, 90.f, 8.f, 8.f});
    auto& label = caption.Add<engine::Label>("", s.fontSize);
    label.SetColor(s.fieldTextColor);
    label.SetAlignment(HorizontalAlign::Left);
    label.SetPlain();
    label.SetRaycastTarget(false);

    Object& arrow = child.CreateChild("Arrow");
    auto& arrowRect = arrow.Add<RectTransform>();
    arrowRect.SetAnchors({1.f, 0.5f}, {1.f, 0.5f});
    arrowRect.SetSizeDelta({44.f, 44.f});
    arrowRect.SetAnchoredPosition({-50.f, 0.f});
    auto& arrowImage = arrow.Add<UiImage>("ui/builtin/arrow_down");
    arrowImage.SetColor(s.fieldTextColor);
    arrowImage.SetRaycastTarget(false);

    dropdown.captionLabel = &label;
    dropdown.targetGraphic = &back;
    // The caption was made empty, and its text is left to the dropdown. The options go in before
    // the value, as index 0 refers to them.
    dropdown.SetOptions(std::move(options));
    dropdown.SetValueWithoutNotify(0);
    return Add(child, false);
}

// --- behaviour -----------------------------------------------------------------------------------------

UiElement& UiElement::OnClick(std::function<void()> f) {
    // A Button is added when missing, so a panel can be made clickable too.
    auto* b = object->Get<engine::Button>();
    if (!b) b = &object->Add<engine::Button>();
    b->OnClick.Connect(*object, std::move(f));
    return *this;
}

UiElement& UiElement::OnToggle(std::function<void(bool)> f) {
    // Without a Toggle on the object the function is dropped silently; OnText and OnChoice do the
    // same for their components. The state given to Toggle() is set without notifying, so it does
    // not arrive here.
    if (auto* t = object->Get<engine::Toggle>()) t->OnValueChanged.Connect(*object, std::move(f));
    return *this;
}

UiElement& UiElement::OnText(std::function<void(const std::string&)> f) {
    // Tied to the end of an edit, not to each character typed.
    if (auto* t = object->Get<engine::TextField>()) t->OnEndEdit.Connect(*object, std::move(f));
    return *this;
}

UiElement& UiElement::OnChoice(std::function<void(int)> f) {
    if (auto* d = object->Get<engine::Dropdown>()) d->OnValueChanged.Connect(*object, std::move(f));
    return *this;
}

// The group sits on the parent, so toggles in one container share it. allowSwitchOff counts only
// on the call that makes the group; later values are ignored. When two toggles were built on, the
// one grouped last stays on, as SetGroup turns the other off. Grouping does not turn a toggle on.
UiElement& UiElement::Grouped(bool allowSwitchOff) {
    auto* t = object->Get<engine::Toggle>();
    Object* parent = object->Parent();
    if (!t || !parent) return *this;
    auto* g = parent->Get<ToggleGroup>();
    if (!g) {
        g = &parent->Add<ToggleGroup>();
        g->allowSwitchOff = allowSwitchOff;
    }
    t->SetGroup(g);
    return *this;
}

}  // namespace engine
