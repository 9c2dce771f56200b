/*
 * Lays out a canvas tree in two passes, widths first and heights second, then prepares its
 * graphics for drawing. LayOutCanvas sizes the root itself and starts a LayoutPass per axis. Place
 * goes from parent to child and, where a group or fitter needs a size, calls Sizes, which gathers
 * its answer from the children up. The second pass starts with an empty cache, since heights may
 * depend on the widths just set.
 */
#include "engine/ui/ui_layout.h"

#include <algorithm>
#include <unordered_map>

#include "engine/host/engine.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// One axis of a layout. Sizes are cached per rectangle, so nested groups that ask for the same
// child again don't walk its subtree anew; the cache lives as long as the pass.
class LayoutPass {
public:
    LayoutPass(UiSystem& system, int a) : ui(system), axis(a) {}

    LayoutSizes Sizes(RectTransform& r) {
        auto found = cache.find(&r);
        if (found != cache.end()) return found->second;
        LayoutSizes s = Compute(r);
        cache.emplace(&r, s);
        return s;
    }

    // Places an element before its children, since they are placed against its rectangle. The root
    // skips the safe area and fitter steps because LayOutCanvas has already sized it.
    void Place(Object& o, bool root) {
        if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
        auto* r = o.Get<RectTransform>();
        if (r && !root) {
            if (auto* safe = o.Get<SafeAreaFitter>(); safe && safe->Enabled()) FitSafeArea(*r);
            r->Apply(ParentRect(o));
        }
        if (r) {
            if (auto* fitter = o.Get<ContentSizeFitter>(); fitter && fitter->Enabled() && !root) {
                auto fit = axis == 0 ? fitter->horizontal : fitter->vertical;
                if (fit != ContentSizeFitter::Fit::Unconstrained) {
                    LayoutSizes s = Sizes(*r);
                    float want = fit == ContentSizeFitter::Fit::PreferredSize ? s.preferred : s.min;
                    Vec2 size = r->Size();
                    size[static_cast<glm::length_t>(axis)] = want;
                    r->SetSize(size);
                    // The new size has to be applied before the group arranges and the children
                    // read this rectangle.
                    r->Apply(ParentRect(o));
                }
            }
            if (auto* group = o.Get<LayoutGroup>(); group && group->Enabled())
                group->Arrange(axis, [this](RectTransform& c, int) { return Sizes(c); });
        }
        for (size_t i = 0; i < o.ChildCount(); ++i) {
            Object& child = o.Child(i);
            Place(child, false);
        }
    }

private:
    LayoutSizes Compute(RectTransform& r) {
        Object& o = r.GetObject();
        LayoutSizes s;
        bool any = false;
        if (auto* group = o.Get<LayoutGroup>(); group && group->Enabled()) {
            s = group->Calculate(axis, [this](RectTransform& c, int) { return Sizes(c); });
            any = true;
        } else {
            // Several graphics on one object ask for the largest of each value; with an enabled
            // group they are not asked.
            for (Graphic* g : o.GetAll<Graphic>()) {
                if (!g->Enabled()) continue;
                g->Prepare(ui);
                if (auto gs = g->Sizes(axis)) {
                    if (!any)
                        s = *gs;
                    else {
                        s.min = std::max(s.min, gs->min);
                        s.preferred = std::max(s.preferred, gs->preferred);
                        s.flexible = std::max(s.flexible, gs->flexible);
                    }
                    any = true;
                }
            }
        }
        if (auto* le = o.Get<LayoutElement>(); le && le->Enabled()) {
            float mn = axis == 0 ? le->minWidth : le->minHeight;
            float pr = axis == 0 ? le->preferredWidth : le->preferredHeight;
            float fl = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
            // Negative values mean no override.
            if (mn >= 0.f) s.min = mn;
            if (pr >= 0.f) s.preferred = pr;
            if (fl >= 0.f) s.flexible = fl;
        }
        // A minimum of 80 over a preferred size of 50 raises the preferred size to 80.
        s.preferred = std::max(s.preferred, s.min);
        return s;
    }

    void FitSafeArea(RectTransform& r) {
        Vec2 screen = glm::max(ui.ScreenSize(), Vec2(1.f));
        Rect safe = ui.SafeArea();
        // Screen y counts down from the top and anchors count up: with a height of 1000 and a safe
        // area from 50 to 900, the anchors are 0.1 and 0.95.
        Vec2 min{safe.min.x / screen.x, 1.f - safe.max.y / screen.y};
        Vec2 max{safe.max.x / screen.x, 1.f - safe.min.y / screen.y};
        // The setters are skipped when nothing has changed.
        if (r.AnchorMin() != min || r.AnchorMax() != max || r.OffsetMin() != Vec2(0.f) ||
            r.OffsetMax() != Vec2(0.f)) {
            r.SetAnchors(min, max);
            r.SetOffsets(Vec2(0.f), Vec2(0.f));
        }
    }

    UiSystem& ui;
    int axis;
    std::unordered_map<RectTransform*, LayoutSizes> cache;
};

void PrepareGraphics(Object& o, UiSystem& ui) {
    if (!o.ActiveInHierarchy() || o.IsDestroyed()) return;
    for (Graphic* g : o.GetAll<Graphic>())
        if (g->Enabled()) g->Prepare(ui);
    for (size_t i = 0; i < o.ChildCount(); ++i) PrepareGraphics(o.Child(i), ui);
}

}  // namespace

LayoutSizes ElementSizes(RectTransform& element, int axis) {
    LayoutPass pass(element.GetEngine().GetUi(), axis);
    return pass.Sizes(element);
}

void LayOutCanvas(Canvas& canvas) {
    Canvas& root = canvas.RootCanvas();
    UiSystem& ui = root.GetEngine().GetUi();
    if (root.settings.mode == CanvasMode::ScreenOverlay && !root.IsNested())
        root.FitScreen(ui);
    else
        root.Rect().DriveAsRoot(root.Rect().SizeDelta());
    for (int axis = 0; axis < 2; ++axis) {
        LayoutPass pass(ui, axis);
        pass.Place(root.GetObject(), true);
    }
    PrepareGraphics(root.GetObject(), ui);
}

}  // namespace engine
