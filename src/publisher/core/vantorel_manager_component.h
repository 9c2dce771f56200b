#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace VantorelSpace {

class VantorelKit;

/// The kit's place in the scene: the component on "[Vantorel]" runs the kit's routines, counts frames
/// for the heartbeat, and hands focus and pause on to the manager. While enabled it reports the
/// engine's logged exceptions; when disabled it stops offline tracking.
class VantorelManagerComponent final : public engine::Component {
public:
    explicit VantorelManagerComponent(VantorelKit& kit) : kit(&kit) {}

    /// Called when the kit ends before the object is gone: nothing reaches the kit afterwards.
    void Detach();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    VantorelKit* kit;
    engine::ScopedConnection focus, pause;
};

/// An empty component that gives one of the kit's services a place to run routines.
class VantorelRoutineHost final : public engine::Component {};

}  // namespace VantorelSpace
