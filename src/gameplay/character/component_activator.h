#pragma once

#include "engine/scene/component.h"

namespace Lumiro::Character {

/// Turns one component on a while after this one is enabled (scaled game time), and off at once when
/// this one is disabled.
class ComponentActivator final : public engine::Component {
public:
    ComponentActivator(engine::Component* component, float enableDelay)
        : component(component), enableDelay(enableDelay) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> EnableLater();

    engine::Component* component;  ///< Not owned; on this object or below it.
    float enableDelay;             ///< Seconds.
};

}  // namespace Lumiro::Character
