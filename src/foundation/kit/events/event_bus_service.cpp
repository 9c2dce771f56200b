/*
 * Keeps the handlers of each event type in subscription order and calls them when that type is
 * delivered. A handler's wrapper is shared by its type's list and a map by key, and the two change
 * together. Handlers of ended objects are swept out at the next subscription or outermost delivery
 * of the type. A depth count per type blocks changes to a list being walked.
 */
#include "foundation/kit/events/event_bus_service.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace Brindle {

void EventBusService::ThrowIfDelivering(std::type_index type, const char* what) const {
    auto it = delivering.find(type);
    if (it != delivering.end() && it->second > 0)
        throw std::logic_error(
            fmt::format("{} for {} while it is being published: do it after the publication", what,
                        engine::Demangle(type.name())));
}

void EventBusService::DropEnded(std::type_index type) {
    auto it = eventListeners.find(type);
    if (it == eventListeners.end()) return;
    std::erase_if(it->second, [this](const std::shared_ptr<Wrapper>& w) {
        if (w->Alive()) return false;
        auto entry = listenerMap.find(w->key);
        if (entry != listenerMap.end() && entry->second == w) listenerMap.erase(entry);
        return true;
    });
}

void EventBusService::Add(std::type_index type, HandlerKey key, std::function<void(const void*)> call,
                          std::optional<engine::LifeWatch> owner) {
    ThrowIfDelivering(type, "subscribed");
    auto& list = eventListeners[type];
    // Must come before the duplicate check: a new object can sit at the address of an ended one
    // and so have an equal key, and the stale entry would make its subscription look like a
    // repeat.
    DropEnded(type);
    if (listenerMap.contains(key)) {
        engine::Log::Warning("A handler subscribed twice to {}; the second subscription is ignored",
                             engine::Demangle(type.name()));
        return;
    }
    auto wrapper = std::make_shared<Wrapper>(Wrapper{key, std::move(call), std::move(owner)});
    list.push_back(wrapper);
    listenerMap.emplace(std::move(key), std::move(wrapper));
}

void EventBusService::Remove(std::type_index type, const HandlerKey& key) {
    auto list = eventListeners.find(type);
    auto entry = listenerMap.find(key);
    // An unknown handler returns quietly here, even during a delivery; only a real removal can
    // throw.
    if (list == eventListeners.end() || entry == listenerMap.end()) return;
    ThrowIfDelivering(type, "unsubscribed");
    auto at = std::find(list->second.begin(), list->second.end(), entry->second);
    if (at != list->second.end()) list->second.erase(at);
    listenerMap.erase(entry);
}

void EventBusService::Deliver(std::type_index type, const void* event) {
    auto it = eventListeners.find(type);
    if (it == eventListeners.end()) return;
    // A nested publication of the same type finds a depth above 0 and skips the sweep, since
    // erasing would shift elements under the outer loop's index.
    if (delivering[type] == 0) DropEnded(type);
    struct Depth {
        int& value;
        explicit Depth(int& v) : value(v) { ++value; }
        // Runs on an exception too, so a throwing handler does not leave the type locked.
        ~Depth() { --value; }
    } depth(delivering[type]);
    // The list cannot change during the delivery (that throws), but a handler's object may end in it.
    const auto& list = it->second;
    for (size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<Wrapper> w = list[i];
        if (w->Alive()) w->call(event);
    }
}

size_t EventBusService::CountLive(std::type_index type) const {
    auto it = eventListeners.find(type);
    if (it == eventListeners.end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(),
                                             [](const std::shared_ptr<Wrapper>& w) { return w->Alive(); }));
}

}  // namespace Brindle
