/*
 * Turns the screen's safe area into anchors for the object's rectangle, once per request.
 * Creation, enabling and MarkForUpdate just raise a flag; the next update applies the anchors and
 * lowers it.
 */
#include "foundation/kit/components/safe_area.h"

#include <algorithm>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

std::pair<engine::Vec2, engine::Vec2> SafeArea::Anchors(const engine::Rect& safeArea, engine::Vec2 screenSize,
                                                        float topPaddingMultiplier,
                                                        float bottomPaddingMultiplier) {
    // Each side counts as at least 1 pixel, so a screen of size zero does not divide by zero.
    engine::Vec2 screen = glm::max(screenSize, engine::Vec2(1.f));
    // Anchors count from the bottom left, the safe area from the top left.
    float bottomInset = screen.y - safeArea.max.y;
    float topInset = safeArea.min.y;
    engine::Vec2 min{safeArea.min.x / screen.x, bottomInset / screen.y * bottomPaddingMultiplier};
    // A top inset of 100 on a screen 2000 high with a multiplier of 0.5 gives 1 - 0.5 * 0.05 =
    // 0.975.
    engine::Vec2 max{safeArea.max.x / screen.x, 1.f - topPaddingMultiplier * (topInset / screen.y)};
    return {min, max};
}

void SafeArea::OnCreate() {
    rectTransform = GetObject().Get<engine::RectTransform>();
    needsUpdate = true;
}

void SafeArea::OnUpdate() {
    if (!needsUpdate) return;
    ApplySafeArea();
    // Lowered even when ApplySafeArea returned early, so switching settings.enable on later needs
    // a MarkForUpdate.
    needsUpdate = false;
}

void SafeArea::ApplySafeArea() {
    engine::RectTransform* rect = rectTransform.Get();
    if (!settings.enable || !rect) return;
    engine::UiSystem& ui = GetEngine().GetUi();
    auto [min, max] = Anchors(ui.SafeArea(), ui.ScreenSize(), settings.topPaddingMultiplier,
                              settings.bottomPaddingMultiplier);
    rect->SetAnchors(min, max);
}
