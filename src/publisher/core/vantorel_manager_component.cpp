/*
 * Passes engine callbacks on to the kit through one raw pointer. That pointer turns null once the
 * kit has ended, so each handler tests it before reaching the kit.
 */
#include "publisher/core/vantorel_manager_component.h"

#include "engine/host/engine.h"
#include "publisher/core/vantorel_debug.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_manager.h"
#include "publisher/core/vantorel_offline_manager.h"

namespace VantorelSpace {

// Does the work of OnDisable up front, because OnDisable returns early once the pointer is null.
// Clearing it comes last, as the calls above still need it.
void VantorelManagerComponent::Detach() {
    if (kit) {
        kit->Debug().Unregister();
        kit->Offline().CancelOfflineTask();
    }
    focus = {};
    pause = {};
    kit = nullptr;
}

void VantorelManagerComponent::OnCreate() {
    engine::Engine& engine = GetEngine();
    focus = engine.FocusChanged.Connect(*this, [this](bool focused) {
        if (kit) kit->Manager().OnFocus(focused);
    });
    pause = engine.Paused.Connect(*this, [this](bool paused) {
        if (kit) kit->Manager().OnPause(paused);
    });
}

void VantorelManagerComponent::OnEnable() {
    if (kit) kit->Debug().Register();
}

void VantorelManagerComponent::OnUpdate() {
    if (kit) ++kit->Manager().framesCountFPS;
}

void VantorelManagerComponent::OnDisable() {
    if (!kit) return;
    kit->Debug().Unregister();
    kit->Offline().CancelOfflineTask();
}

}  // namespace VantorelSpace
