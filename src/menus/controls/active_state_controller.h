#pragma once

#include "engine/core/signal.h"
#include "engine/inject/injectable.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace Lumiro::UI {

/// Buttons that show, hide or toggle an object (a panel's close button, a details toggle). In toggle
/// mode the toggle button flips the target; otherwise the activate and deactivate buttons set it. Any
/// button may be missing. Set up once at injection; setting it up again keeps one listener a button.
class ActiveStateController final : public engine::Component, public engine::Injectable {
public:
    struct Parts {
        bool toggleMode = false;
        engine::Handle<engine::Button> toggleButton, activateButton, deactivateButton;
        engine::Handle<engine::Object> targetObject;
    };

    explicit ActiveStateController(Parts parts) : parts(std::move(parts)) {}

    void Inject(engine::Resolver&) override { Construct(); }
    void Construct();
    void ToggleActiveState();
    void Activate();
    void Deactivate();

private:
    Parts parts;
    engine::ScopedConnection toggled, activated, deactivated;
};

}  // namespace Lumiro::UI
