#include "menus/widgets/orientation_layout.h"

#include <algorithm>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace Lumiro::UI {

using engine::Vec2;

OrientationLayout::Placement OrientationLayout::Placement::Of(const engine::RectTransform& rect) {
    return {.anchorMin = rect.AnchorMin(),
            .anchorMax = rect.AnchorMax(),
            .pivot = rect.Pivot(),
            .anchoredPosition = rect.AnchoredPosition(),
            .sizeDelta = rect.SizeDelta(),
            .scale = rect.GetObject().LocalScale().x};
}

OrientationLayout::Placement OrientationLayout::Placement::Inset(float left, float bottom, float right,
                                                                 float top) {
    return {.anchorMin = {0.f, 0.f},
            .anchorMax = {1.f, 1.f},
            .pivot = {0.5f, 0.5f},
            .anchoredPosition = {(left - right) / 2.f, (bottom - top) / 2.f},
            .sizeDelta = {-(left + right), -(bottom + top)}};
}

OrientationLayout::Placement OrientationLayout::Placement::At(Vec2 anchor, Vec2 size, Vec2 position) {
    return {.anchorMin = anchor,
            .anchorMax = anchor,
            .pivot = anchor,
            .anchoredPosition = position,
            .sizeDelta = size};
}

OrientationLayout::Placement OrientationLayout::Placement::Zoom(float height, float maxScale) {
    return {.zoomHeight = height, .maxZoom = maxScale};
}

void OrientationLayout::Add(engine::Object& object, const Placement& tall) {
    auto* rect = object.Get<engine::RectTransform>();
    if (!rect) return;
    Entry entry{rect, Placement::Of(*rect), tall};
    entry.landscape.keepHeight = tall.keepHeight;
    if (applied && portrait) Place(entry, tall);
    entries.push_back(entry);
}

void OrientationLayout::Place(Entry& entry, const Placement& p) {
    engine::RectTransform* rect = entry.rect.Get();
    if (!rect) return;
    if (p.zoomHeight > 0.f) {
        Zoom(*rect, p);
        return;
    }
    rect->SetAnchors(p.anchorMin, p.anchorMax);
    rect->SetPivot(p.pivot);
    rect->SetSizeDelta({p.sizeDelta.x, p.keepHeight ? rect->SizeDelta().y : p.sizeDelta.y});
    rect->SetAnchoredPosition(p.anchoredPosition);
    // Scale is left alone where both arrangements agree: the screen's own pops tween it.
    if (entry.landscape.scale != entry.portrait.scale ||
        entry.landscape.zoomHeight != entry.portrait.zoomHeight)
        rect->GetObject().SetLocalScale(p.scale);
}

void OrientationLayout::Zoom(engine::RectTransform& rect, const Placement& p) {
    engine::Object* parent = rect.GetObject().Parent();
    auto* parentRect = parent ? parent->Get<engine::RectTransform>() : nullptr;
    Vec2 room = parentRect ? parentRect->Size() : Vec2(0.f);
    float scale = room.y > 0.f ? std::clamp(room.y / p.zoomHeight, 1.f, std::max(p.maxZoom, 1.f)) : 1.f;
    // Unscaled, the element is 1 / scale of the parent each way; drawn at the scale it covers it.
    Vec2 sizeDelta = room / scale - room;
    if (rect.GetObject().LocalScale() != Vec2(scale)) rect.GetObject().SetLocalScale(scale);
    // Followed every frame: a rectangle set anew is laid out anew, so only a change is set.
    if (rect.AnchorMin() == Vec2(0.f) && rect.AnchorMax() == Vec2(1.f) && rect.Pivot() == Vec2(0.5f) &&
        rect.AnchoredPosition() == Vec2(0.f) && rect.SizeDelta() == sizeDelta)
        return;
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0.f, 0.f});
    rect.SetSizeDelta(sizeDelta);
}

void OrientationLayout::Apply() {
    Vec2 screen = GetEngine().GetUi().ScreenSize();
    if (screen.x <= 0.f || screen.y <= 0.f) return;
    bool tall = screen.x / screen.y < settings.portraitBelow;
    bool first = !applied;
    bool switched = first || tall != portrait;
    applied = true;
    portrait = tall;
    for (Entry& entry : entries) {
        const Placement& placement = tall ? entry.portrait : entry.landscape;
        // A zoomed element follows its parent's size every frame.
        if (switched || placement.zoomHeight > 0.f) Place(entry, placement);
    }
    if (!switched) return;
    // A turned screen is laid out now, not at the end of the frame, so that what measures the new
    // frames this frame (a picture scaled to fit) sees them: nothing is drawn a frame at its old size
    // in its new place. The first arrangement needs none: the screen is still opening.
    if (!first)
        if (auto* rect = GetObject().Get<engine::RectTransform>()) rect->ForceLayout();
    Switched.Raise(tall);
}

}  // namespace Lumiro::UI
