#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace Brindle {

/// The payload of a channel that carries no value.
struct Empty {};

template <class T = Empty>
class EventListener;

/// A shared channel that listener components register with; invoking it runs the response of every
/// registered listener, synchronously. Made by the application and handed to the listeners' settings.
/// Registering or deregistering while the channel is being invoked throws std::logic_error; a
/// response's exception stops the invocation and reaches the caller. Main thread only.
template <class T = Empty>
class EventChanel {
public:
    /// A listener registered twice is kept once.
    void Register(EventListener<T>& observer) {
        ThrowIfInvoking("registered");
        if (std::find(observers.begin(), observers.end(), &observer) == observers.end())
            observers.push_back(&observer);
    }
    void Deregister(EventListener<T>& observer) {
        ThrowIfInvoking("deregistered");
        std::erase(observers, &observer);
    }
    /// Raises every registered listener once; no order is promised.
    void Invoke(const T& value = {}) {
        struct Guard {
            bool& flag;
            explicit Guard(bool& f) : flag(f) { flag = true; }
            ~Guard() { flag = false; }
        } guard(invoking);
        for (size_t i = 0; i < observers.size(); ++i) observers[i]->Raise(value);
    }
    [[nodiscard]] size_t ObserverCount() const { return observers.size(); }

private:
    void ThrowIfInvoking(const char* what) const {
        if (invoking)
            throw std::logic_error(std::string("a listener was ") + what +
                                   " while its channel was being invoked: do it after the invocation");
    }
    std::vector<EventListener<T>*> observers;
    bool invoking = false;
};

/// Runs its response whenever its channel is invoked, from its creation to its destruction.
template <class T>
class EventListener : public engine::Component {
public:
    using Response = std::function<void(const T&)>;
    struct Settings {
        std::shared_ptr<EventChanel<T>> eventChanel;  ///< Required.
        std::vector<Response> response;               ///< Called in this order; may be empty.
    };

    explicit EventListener(Settings settings) : settings(std::move(settings)) {}

    /// Calls each response with `value`.
    void Raise(const T& value) {
        for (size_t i = 0; i < settings.response.size(); ++i) settings.response[i](value);
    }
    void AddResponse(Response response) { settings.response.push_back(std::move(response)); }

protected:
    void OnCreate() override {
        if (!settings.eventChanel) {
            engine::Log::Error("{} has no channel: set its Settings::eventChanel", DebugName());
            return;
        }
        settings.eventChanel->Register(*this);
    }
    void OnDestroy() override {
        if (settings.eventChanel) settings.eventChanel->Deregister(*this);
    }

private:
    Settings settings;
};

using IntEventChanel = EventChanel<int>;
using FloatEventChanel = EventChanel<float>;
using IntEventListener = EventListener<int>;
using FloatEventListener = EventListener<float>;

}  // namespace Brindle
