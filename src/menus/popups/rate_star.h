#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace Lumiro {

/// One star of the rating popup: a button and the lit look that pops in (0.2 s, ease out back) when it
/// is selected and shrinks away (0.2 s, ease in back) when it is not.
class RateStar final : public engine::Component {
public:
    void SetParts(engine::Object* starActiveState, engine::Button* button);
    /// Selects or unselects; nothing when unchanged.
    void SetSelected(bool active);
    void Click() { OnClick.Raise(*this); }
    [[nodiscard]] bool IsSelected() const { return activeState; }

    engine::Signal<RateStar&> OnClick;

protected:
    void OnStart() override;

private:
    engine::Handle<engine::Object> starActiveState;
    engine::Handle<engine::Button> button;
    engine::ScopedConnection clicked;
    engine::Tween scaling;
    bool activeState = false;
};

}  // namespace Lumiro
