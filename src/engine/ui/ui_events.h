#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/pointer_event.h"

namespace engine {

/// The enabled components of `object` that implement the handler interface H.
template <class H>
std::vector<H*> HandlersOn(const Object& object) {
    std::vector<H*> found;
    for (const auto& c : object.Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) found.push_back(h);
    return found;
}

/// The nearest of `start` and its ancestors with a handler H, or nullptr.
template <class H>
Object* FindHandlerObject(Object* start) {
    for (Object* o = start; o; o = o->Parent())
        if (!HandlersOn<H>(*o).empty()) return o;
    return nullptr;
}

/// Sends an event to the handlers H of `start` or of its nearest ancestor that has one. A handler that
/// calls PassToParent sends it further up. Returns the first object that took it, or nullptr.
template <class H>
Object* SendEvent(Object* start, PointerEvent& e, void (H::*call)(PointerEvent&)) {
    Object* taker = nullptr;
    for (Object* o = start; o; o = o->Parent()) {
        auto handlers = HandlersOn<H>(*o);
        if (handlers.empty()) continue;
        if (!taker) taker = o;
        e.passOn = false;
        for (H* h : handlers) (h->*call)(e);
        if (!e.passOn) break;
    }
    e.passOn = false;
    return taker;
}

/// Sends an event to the handlers H of the nearest ancestor of `object` (not the object itself): how a
/// handler forwards an event it took to what is behind it.
template <class H>
Object* SendToParent(Object& object, PointerEvent& e, void (H::*call)(PointerEvent&)) {
    return SendEvent<H>(object.Parent(), e, call);
}

}  // namespace engine
