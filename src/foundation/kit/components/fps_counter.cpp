/*
 * Counts frames against real time and shows the result on a small canvas of its own. OnCreate
 * builds the canvas, box and text and stores handles to them; each update then counts the frame,
 * refreshes the text and fits the box to the current screen. Sizes are worked out in pixels and
 * divided by the canvas scale factor, because the layout takes canvas units.
 */
#include "foundation/kit/components/fps_counter.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"

namespace Brindle {
namespace {

constexpr float ReferenceWidth = 480.f;  ///< Pixels of the screen the sizes below are given for.
constexpr float Margin = 5.f;            ///< From the safe area's top left corner, in pixels.
constexpr engine::Vec2 BoxSize{85.f, 25.f};
constexpr float FontSize = 18.f;

}  // namespace

void FpsCounter::Count(float unscaledDeltaTime) {
    ++frames;
    elapsed += unscaledDeltaTime;
    // The frame that crosses 1 s belongs to the closing window, and the excess is dropped: at 0.3
    // s a frame the window closes at 1.2 s and shows 4.
    if (elapsed >= 1.f) {
        shown = frames;
        frames = 0;
        elapsed = 0.f;
    }
}

std::string FpsCounter::Text() const {
    return fmt::format("FPS: {}", shown);
}

void FpsCounter::OnCreate() {
    engine::Object& root = GetObject().CreateChild("FpsCounter");
    root.SetLayer(engine::UiLayer);
    root.Add<engine::RectTransform>();
    engine::CanvasSettings canvasSettings;
    canvasSettings.sortingOrder = settings.sortingOrder;
    canvas = &root.Add<engine::Canvas>(canvasSettings);

    engine::Object& panel = root.CreateChild("Box");
    panel.SetLayer(engine::UiLayer);
    auto& rect = panel.Add<engine::RectTransform>();
    rect.SetAnchor(engine::Anchor::TopLeft);
    // With the pivot in the top left corner, the anchored position is that corner and the box
    // grows right and down.
    rect.SetPivot({0.f, 1.f});
    auto& image = panel.Add<engine::UiImage>("ui/builtin/white");
    image.SetColor(engine::Color{0.5f, 0.5f, 0.5f, 1.f});
    image.SetRaycastTarget(false);
    box = &rect;

    engine::Object& text = panel.CreateChild("Text");
    text.SetLayer(engine::UiLayer);
    text.Add<engine::RectTransform>().Stretch();
    auto& textLabel = text.Add<engine::Label>(Text(), FontSize);
    textLabel.SetColor(engine::Color{0.f, 0.f, 0.f, 1.f});
    textLabel.SetAlignment(engine::HorizontalAlign::Left, engine::VerticalAlign::Top);
    textLabel.SetWrap(false);
    textLabel.SetPlain();
    textLabel.SetRaycastTarget(false);
    label = &textLabel;
    overlay = &root;
}

void FpsCounter::OnEnable() {
    if (overlay) overlay->SetActive(true);
}

void FpsCounter::OnUpdate() {
    Count(GetEngine().GetTime().unscaledDeltaTime);
    // The number changes at most once a window, so in the other frames the label is left alone.
    if (label && label->Text() != Text()) label->SetText(Text());
    Place();
}

void FpsCounter::OnDisable() {
    if (overlay && !overlay->IsDestroyed()) overlay->SetActive(false);
}

void FpsCounter::OnDestroy() {
    if (overlay && !overlay->IsDestroyed()) overlay->Destroy();
}

void FpsCounter::Place() {
    if (!canvas || !box || !label) return;
    engine::UiSystem& ui = GetEngine().GetUi();
    // The floor keeps the divisions below finite if the scale factor is 0.
    float pixelsPerUnit = std::max(canvas->ScaleFactor(), 1e-4f);
    float scale = ui.ScreenSize().x / ReferenceWidth;  // pixels per unit of the 480-pixel screen
    engine::Rect safe = ui.SafeArea();
    // y is negated because the safe area counts downwards and anchored positions count upwards. A
    // safe area starting at (0, 40) with a scale factor of 2 gives (2.5, -22.5).
    engine::Vec2 position = engine::Vec2{safe.min.x + Margin, -(safe.min.y + Margin)} / pixelsPerUnit;
    engine::Vec2 size = BoxSize * scale / pixelsPerUnit;
    if (box->AnchoredPosition() != position) box->SetAnchoredPosition(position);
    if (box->SizeDelta() != size) box->SetSizeDelta(size);
    // Rounded before the division, so the size is whole in screen pixels rather than in canvas
    // units: a 600-pixel-wide screen gives 1.25 * 18 = 22.5, which becomes 22.
    float fontSize = std::nearbyint(scale * FontSize) / pixelsPerUnit;  // whole pixels, halves to even
    if (label->Format().fontSize != fontSize) label->SetFontSize(fontSize);
}

}  // namespace Brindle
