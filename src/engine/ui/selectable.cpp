/*
 * Works out a control's state from two sets of pointer ids, those pressing it and those inside it,
 * together with its own flag and the canvas groups above. The pointer handlers only edit the sets;
 * CurrentState derives the state anew at each call, so no stored state can fall out of step, and
 * ApplyTint turns it into a colour.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

bool GroupsAllowInteraction(const Object& object) {
    for (const Object* o = &object; o; o = o->Parent()) {
        auto* g = o->Get<CanvasGroup>();
        // A disabled group is passed over entirely, its `ignoreParentGroups` included.
        if (!g || !g->Enabled()) continue;
        if (!g->Interactable()) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

// Multiplies the alphas up the tree: 0.5 on the object under 0.8 on its parent gives 0.4, unless
// the lower group ignores its parents.
float GroupAlpha(const Object& object) {
    float alpha = 1.f;
    for (const Object* o = &object; o; o = o->Parent()) {
        auto* g = o->Get<CanvasGroup>();
        if (!g || !g->Enabled()) continue;
        alpha *= g->Alpha();
        if (g->ignoreParentGroups) break;
    }
    return alpha;
}

bool Selectable::IsInteractable() const {
    return interactable && Enabled() && GroupsAllowInteraction(GetObject());
}

bool Selectable::IsPressed() const {
    // A finger that slides off stays in `pressing`, so sliding back on shows the control as
    // pressed again.
    for (int id : pressing)
        if (inside.count(id)) return true;
    return false;
}

Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (IsPressed()) return State::Pressed;
    if (!inside.empty()) return State::Highlighted;
    return State::Normal;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetObject().Get<Graphic>();
}

void Selectable::ApplyTint() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    switch (CurrentState()) {
        case State::Normal:
            g->SetTint(tints.normal);
            break;
        case State::Highlighted:
            g->SetTint(tints.highlighted);
            break;
        case State::Pressed:
            g->SetTint(tints.pressed);
            break;
        case State::Disabled:
            g->SetTint(tints.disabled);
            break;
    }
}

void Selectable::OnPointerDown(PointerEvent& e) {
    if (!IsInteractable()) return;
    pressing.insert(e.pointerId);
    // A press counts as inside even if no enter event came first.
    inside.insert(e.pointerId);
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEvent& e) {
    // Not guarded by IsInteractable, so a press is forgotten even if the control was switched off
    // meanwhile.
    pressing.erase(e.pointerId);
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEvent& e) {
    inside.insert(e.pointerId);
}

void Selectable::OnPointerExit(PointerEvent& e) {
    inside.erase(e.pointerId);
}

void Selectable::OnDisable() {
    // Otherwise ids whose release never arrives would leave the control pressed when it is enabled
    // again.
    pressing.clear();
    inside.clear();
}

}  // namespace engine
