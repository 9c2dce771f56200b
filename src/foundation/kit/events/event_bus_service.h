#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/lifetime.h"
#include "foundation/kit/service.h"

namespace Brindle {

/// Lets parts of the game talk without holding each other: handlers subscribe to an event type and
/// receive every value published as that type, synchronously, in subscription order. The type is the
/// one named in the call (Publish<Base>(derived) reaches only the handlers of Base).
///
/// A handler is a member function of an object, or a free function; the same function of the same
/// object is the same handler, so Unsubscribe takes what Subscribe took. A handler whose object has a
/// Watch() (a component, an object) is dropped once that object ends, so it never runs on a destroyed
/// thing. Each handler is subscribed once per type: a repeat is ignored with a warning.
///
/// A handler's exception stops the delivery and reaches the publisher. Subscribing or unsubscribing for
/// a type while that type is being delivered throws std::logic_error (defer the change until the
/// delivery has returned). It needs no start: it works before the container starts it. One bus serves
/// the whole application; the application owns it. Main thread only.
class EventBusService final : public Service {
public:
    explicit EventBusService(std::string name = "EventBusService") : Service(std::move(name)) {}

    template <class T, class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner& owner, Method method) {
        Add(
            std::type_index(typeid(T)), KeyOf<T>(&owner, method),
            [&owner, method](const void* e) { (owner.*method)(*static_cast<const T*>(e)); }, WatchOf(owner));
    }
    template <class T>
    void Subscribe(void (*function)(const T&)) {
        Add(std::type_index(typeid(T)), KeyOf<T>(nullptr, function),
            [function](const void* e) { function(*static_cast<const T*>(e)); }, {});
    }

    template <class T, class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(Owner& owner, Method method) {
        Remove(std::type_index(typeid(T)), KeyOf<T>(&owner, method));
    }
    template <class T>
    void Unsubscribe(void (*function)(const T&)) {
        Remove(std::type_index(typeid(T)), KeyOf<T>(nullptr, function));
    }

    /// Calls every handler of T with `event`; nothing when nobody ever subscribed to T.
    template <class T>
    void Publish(const T& event) {
        Deliver(std::type_index(typeid(T)), &event);
    }

    /// Whether T has a list of handlers (made by its first Subscribe, kept when it empties).
    template <class T>
    [[nodiscard]] bool HasListenerList() const {
        return eventListeners.contains(std::type_index(typeid(T)));
    }
    /// Handlers of T that a Publish would call now.
    template <class T>
    [[nodiscard]] size_t ListenerCount() const {
        return CountLive(std::type_index(typeid(T)));
    }

private:
    struct HandlerKey {
        std::type_index event;
        const void* object;
        std::string function;  ///< The bytes of the function or member pointer.
        friend bool operator<(const HandlerKey& a, const HandlerKey& b) {
            if (a.event != b.event) return a.event < b.event;
            if (a.object != b.object) return std::less<const void*>()(a.object, b.object);
            return a.function < b.function;
        }
    };
    struct Wrapper {
        HandlerKey key;
        std::function<void(const void*)> call;
        std::optional<engine::LifeWatch> owner;  ///< Set for handlers of objects that can end.
        [[nodiscard]] bool Alive() const { return !owner || owner->Alive(); }
    };

    template <class T, class F>
    static HandlerKey KeyOf(const void* object, F function) {
        std::string bytes(sizeof(F), '\0');
        std::memcpy(bytes.data(), &function, sizeof(F));
        return {std::type_index(typeid(T)), object, std::move(bytes)};
    }
    template <class Owner>
    static std::optional<engine::LifeWatch> WatchOf(const Owner& owner) {
        if constexpr (requires { owner.Watch(); })
            return owner.Watch();
        else
            return std::nullopt;
    }

    void Add(std::type_index type, HandlerKey key, std::function<void(const void*)> call,
             std::optional<engine::LifeWatch> owner);
    void Remove(std::type_index type, const HandlerKey& key);
    void Deliver(std::type_index type, const void* event);
    [[nodiscard]] size_t CountLive(std::type_index type) const;
    void ThrowIfDelivering(std::type_index type, const char* what) const;
    void DropEnded(std::type_index type);

    std::unordered_map<std::type_index, std::vector<std::shared_ptr<Wrapper>>> eventListeners;
    std::map<HandlerKey, std::shared_ptr<Wrapper>> listenerMap;
    std::unordered_map<std::type_index, int> delivering;  ///< Depth of the deliveries under way, by type.
};

}  // namespace Brindle
