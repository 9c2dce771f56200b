#pragma once

#include <utility>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Toggle;
}

namespace Lumiro::UI {

/// A component driven by a toggle (a developer switch): OnToggle gets each new value while the
/// component is enabled.
class ToggleUser : public engine::Component {
public:
    explicit ToggleUser(engine::Handle<engine::Toggle> toggleElement)
        : toggleElement(std::move(toggleElement)) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnToggle(bool value) = 0;

    engine::Handle<engine::Toggle> toggleElement;

private:
    engine::ScopedConnection changed;
};

}  // namespace Lumiro::UI
