#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/log.h"

namespace engine {

namespace detail {
struct SignalCore {
    virtual ~SignalCore() = default;
    virtual void Remove(std::uint64_t id) = 0;
    virtual bool Has(std::uint64_t id) const = 0;
};
}  // namespace detail

/// A handle to one subscription. Copyable; it does not end the subscription when dropped
/// (use ScopedConnection for that). Safe to use after the signal is gone.
class Connection {
public:
    Connection() = default;
    void Disconnect() {
        if (auto core = signal.lock()) core->Remove(id);
        signal.reset();
    }
    [[nodiscard]] bool Connected() const {
        auto core = signal.lock();
        return core && core->Has(id);
    }

private:
    template <class...>
    friend class Signal;
    Connection(std::weak_ptr<detail::SignalCore> s, std::uint64_t i) : signal(std::move(s)), id(i) {}
    std::weak_ptr<detail::SignalCore> signal;
    std::uint64_t id = 0;
};

/// Ends its subscription when it goes out of scope.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : connection(std::move(c)) {}  // NOLINT: implicit by design
    ScopedConnection(ScopedConnection&& o) noexcept : connection(std::exchange(o.connection, {})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            connection.Disconnect();
            connection = std::exchange(o.connection, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { connection.Disconnect(); }
    void Disconnect() { connection.Disconnect(); }
    [[nodiscard]] bool Connected() const { return connection.Connected(); }

private:
    Connection connection;
};

/// A synchronous callback list. Listeners may connect or disconnect (themselves or others) while it
/// is raised: a listener added during a raise is first called by the next raise, one removed is not
/// called again. A listener that throws is logged and the others still run.
///
/// Connect(owner, f) ties the subscription to anything with a Watch() (a component, an object, a
/// LifeToken): once the owner ends, the listener is never called again.
template <class... Args>
class Signal {
public:
    using Function = std::function<void(Args...)>;

    Signal() : core(std::make_shared<Core>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;

    Connection Connect(Function f) { return Add(std::move(f), LifeWatch{}, false); }

    template <class Owner>
    Connection Connect(const Owner& owner, Function f) {
        return Add(std::move(f), owner.Watch(), true);
    }

    /// Calls every live listener in the order they connected.
    void Raise(Args... args) const {
        // Keep the core alive: a listener may destroy the object that owns this signal.
        std::shared_ptr<Core> keep = core;
        ++keep->depth;
        size_t count = keep->slots.size();
        for (size_t i = 0; i < count; ++i) {
            // Copy the function: the vector may reallocate while it runs.
            if (keep->slots[i].removed) continue;
            if (keep->slots[i].owned && !keep->slots[i].owner.Alive()) {
                keep->slots[i].removed = true;
                continue;
            }
            Function f = keep->slots[i].function;
            try {
                f(args...);
            } catch (...) {
                Log::Exception("signal listener");
            }
        }
        if (--keep->depth == 0) keep->Compact();
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    void DisconnectAll() {
        for (auto& s : core->slots) s.removed = true;
        if (core->depth == 0) core->Compact();
    }
    /// Listeners that would be called now.
    [[nodiscard]] size_t Count() const {
        size_t n = 0;
        for (const auto& s : core->slots)
            if (!s.removed && (!s.owned || s.owner.Alive())) ++n;
        return n;
    }
    [[nodiscard]] bool Empty() const { return Count() == 0; }

private:
    struct Slot {
        std::uint64_t id;
        Function function;
        LifeWatch owner;
        bool owned;
        bool removed;
    };
    struct Core final : detail::SignalCore {
        std::vector<Slot> slots;
        std::uint64_t nextId = 1;
        int depth = 0;
        void Remove(std::uint64_t id) override {
            for (auto& s : slots)
                if (s.id == id) s.removed = true;
            if (depth == 0) Compact();
        }
        bool Has(std::uint64_t id) const override {
            for (const auto& s : slots)
                if (s.id == id) return !s.removed && (!s.owned || s.owner.Alive());
            return false;
        }
        void Compact() {
            std::erase_if(slots, [](const Slot& s) { return s.removed || (s.owned && !s.owner.Alive()); });
        }
    };

    Connection Add(Function f, LifeWatch owner, bool owned) {
        std::uint64_t id = core->nextId++;
        core->slots.push_back({id, std::move(f), std::move(owner), owned, false});
        return Connection(core, id);
    }

    std::shared_ptr<Core> core;
};

}  // namespace engine
