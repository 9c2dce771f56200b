/*
 * Finds a scroll view once at creation, then disables it when a drag begins and enables it when
 * the drag ends.
 */
#include "menus/controls/scroll_rect_locker.h"

#include "engine/scene/object.h"
#include "engine/ui/scroll_view.h"
#include "foundation/utilities/hierarchy/find_component_helper.h"

namespace Lumiro::UI {

void ScrollRectLocker::OnCreate() {
    engine::ScrollView* found = GetObject().Get<engine::ScrollView>();
    if (!found)
        found = Utilites::FindComponentHelper::FindComponentInParents<engine::ScrollView>(GetObject());
    scrollRect = found;
    if (!found) SetEnabled(false);
}

void ScrollRectLocker::OnBeginDrag(engine::PointerEvent&) {
    if (Enabled() && scrollRect) scrollRect->SetEnabled(false);
}

void ScrollRectLocker::OnEndDrag(engine::PointerEvent&) {
    // Unlike the start, this does not check Enabled(): a locker switched off in mid-drag must
    // still release the scroll view.
    if (scrollRect) scrollRect->SetEnabled(true);
}

}  // namespace Lumiro::UI
