/*
 * Holds a chosen index into the options and builds the pop-up list anew each time it opens. Show
 * creates, under the root canvas, a full-screen blocker holding a panel, a masked scroll view and
 * one button per option. Item buttons set the value and then hide the list, while the blocker just
 * hides it. The `list` handle is the only record of being open. The caption is refreshed from the
 * value in the late update, so the setters never touch the label.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"

namespace engine {

// Keeps the index where it still fits and raises no event: index 4 with three options becomes 2,
// and -1 becomes 0.
void Dropdown::SetOptions(std::vector<std::string> values) {
    options = std::move(values);
    if (options.empty())
        value = -1;
    else
        value = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int index) {
    Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Set(index, false);
}

void Dropdown::Set(int index, bool notify) {
    // Must come before the clamp, whose upper bound would be -1, below its lower bound.
    if (options.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    // Choosing the current option again raises nothing.
    if (index == value) return;
    value = index;
    // The value is stored first, so handlers that read Value() see the new one.
    if (notify) OnValueChanged.Raise(value);
}

void Dropdown::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnLateUpdate() {
    Selectable::OnLateUpdate();
    if (Label* caption = captionLabel.Get()) {
        // A value of 0 or more implies that options exist, because SetOptions and Set keep it in
        // range.
        std::string shown = value >= 0 ? options[static_cast<size_t>(value)] : std::string();
        if (caption->Text() != shown) caption->SetText(shown);
    }
}

void Dropdown::OnDisable() {
    // The list hangs under the root canvas and not under this control, so it would stay open
    // without this.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Hide() {
    if (Object* o = list.Get()) o->Destroy();
    list.Reset();
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty()) return;
    auto* self = GetObject().Get<RectTransform>();
    Canvas* canvas = self ? self->GetCanvas() : nullptr;
    if (!canvas) return;
    Canvas& root = canvas->RootCanvas();

    // A layer over the whole screen: taps outside the list land on it and close the list.
    Object& blocker = root.GetObject().CreateChild(GetObject().Name() + "List");
    auto& blockerRect = blocker.Add<RectTransform>();
    blockerRect.Stretch();
    Canvas::Settings layer;
    // The blocker is a nested canvas that sorts on its own: a root at order 5 puts the list at
    // 10005.
    layer.sortingOrder = root.SortingOrder() + 10000;
    blocker.Add<Canvas>(layer);
    blocker.Add<UiImage>().SetColor(Color::Clear);
    blocker.Add<Button>().OnClick.Connect(*this, [this] { Hide(); });
    list = &blocker;
    // The blocker's placement must be settled now, because the corner conversions below go through
    // its transform.
    blockerRect.ForceUpdate(false);

    // The list below the control, as wide as it.
    auto corners = self->WorldCorners();
    // Converting into the blocker's space gives the width in the units the panel is sized in,
    // whatever scales lie between.
    Vec2 topLeft = blocker.InverseTransformPoint(corners[0]);
    Vec2 topRight = blocker.InverseTransformPoint(corners[3]);
    float width = topRight.x - topLeft.x;
    int visible = std::min<int>(style.maxVisibleItems, static_cast<int>(options.size()));
    // The extra 24 is the viewport's 12-unit inset at top and bottom: five items of 84 make 420 +
    // 24 = 444.
    float height = style.itemHeight * static_cast<float>(visible) + 24.f;

    Object& panel = blocker.CreateChild("Panel");
    auto& panelRect = panel.Add<RectTransform>();
    panelRect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    panelRect.SetPivot({0.f, 1.f});
    panelRect.SetSizeDelta({width, height});
    // With the pivot at the panel's top left, this hangs it 6 units below the converted point.
    panelRect.SetAnchoredPosition(topLeft - Vec2(0.f, 6.f));
    auto& panelImage = panel.Add<UiImage>(style.panelSprite, UiImage::Type::Sliced);
    panelImage.SetColor(style.panelColor);
    panel.Add<Button>();  // taps on the panel's frame do not close the list

    Object& viewport = panel.CreateChild("Viewport");
    auto& viewRect = viewport.Add<RectTransform>();
    viewRect.Stretch(Edges::All(12.f));
    viewport.Add<Mask>();
    auto& scroll = viewport.Add<ScrollView>();
    scroll.horizontal = false;
    scroll.vertical = true;

    Object& content = viewport.CreateChild("Content");
    auto& contentRect = content.Add<RectTransform>();
    // Pinned to the viewport's top edge and as wide as it. The size fitter sets the height, so the
    // content grows downwards.
    contentRect.SetAnchors({0.f, 1.f}, {1.f, 1.f});
    contentRect.SetPivot({0.5f, 1.f});
    contentRect.SetOffsets({0.f, 0.f}, {0.f, 0.f});
    auto& column = content.Add<LayoutGroup>(LayoutGroup::Kind::Column);
    column.forceExpandWidth = true;
    // Rows must touch, since the panel's height and the scroll sum below count whole items.
    column.spacing = 0.f;
    content.Add<ContentSizeFitter>(ContentSizeFitter::Fit::Unconstrained,
                                   ContentSizeFitter::Fit::PreferredSize);
    scroll.content = &contentRect;

    for (size_t i = 0; i < options.size(); ++i) {
        Object& item = content.CreateChild("Item " + options[i]);
        item.Add<RectTransform>();
        auto& element = item.Add<LayoutElement>();
        element.preferredHeight = style.itemHeight;
        auto& back = item.Add<UiImage>("ui/builtin/rounded_flat", UiImage::Type::Sliced);
        back.SetColor(static_cast<int>(i) == value ? style.selectedColor : style.itemColor);
        back.borderScale = 0.5f;
        auto& button = item.Add<Button>();
        // A copy for the lambda, which runs long after the loop variable is gone.
        int index = static_cast<int>(i);
        button.OnClick.Connect(*this, [this, index] {
            // Handlers of OnValueChanged run while the list is still open, and Hide then destroys
            // the item that was clicked.
            SetValue(index);
            Hide();
        });
        Object& text = item.CreateChild("Label");
        text.Add<RectTransform>().Stretch(Edges::Symmetric(24.f, 0.f));
        auto& label = text.Add<Label>(options[i], style.fontSize);
        label.SetColor(style.textColor);
        label.SetAlignment(HorizontalAlign::Left);
        label.SetPlain();
        // Leaves the item's own image to take the taps.
        label.SetRaycastTarget(false);
    }
    // Show the chosen item.
    blockerRect.ForceLayout();
    if (value >= 0 && options.size() > static_cast<size_t>(visible)) {
        // At least 1 here, so the division is sound. With 12 options and 5 visible, 7 are hidden:
        // value 3 gives 1 - 3/7 = 0.57, which brings it to the top, and values from 7 up give 0,
        // the bottom.
        float hidden = static_cast<float>(options.size() - static_cast<size_t>(visible));
        scroll.SetVerticalNormalizedPosition(1.f - std::clamp(static_cast<float>(value) / hidden, 0.f, 1.f));
    }
}

}  // namespace engine
