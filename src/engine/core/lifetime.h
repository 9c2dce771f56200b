#pragma once

#include <memory>

namespace engine {

/// Observes a LifeToken without keeping it alive: Alive() turns false once the token ends.
/// Cheap to copy. A default-constructed watch is never alive.
class LifeWatch {
public:
    LifeWatch() = default;
    [[nodiscard]] bool Alive() const { return !flag.expired(); }
    /// Whether both watch the same token.
    [[nodiscard]] bool SameAs(const LifeWatch& o) const {
        return !flag.owner_before(o.flag) && !o.flag.owner_before(flag);
    }

private:
    friend class LifeToken;
    explicit LifeWatch(std::weak_ptr<int> f) : flag(std::move(f)) {}
    std::weak_ptr<int> flag;
};

/// Owned by anything whose end others must notice: objects, components, signals.
/// Ending it (or destroying it) makes every LifeWatch taken from it read as dead.
class LifeToken {
public:
    LifeToken() : flag(std::make_shared<int>(0)) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    LifeToken(LifeToken&&) = default;
    LifeToken& operator=(LifeToken&&) = default;
    ~LifeToken() = default;

    [[nodiscard]] LifeWatch Watch() const { return LifeWatch(flag); }
    void End() { flag.reset(); }
    [[nodiscard]] bool Ended() const { return !flag; }

private:
    std::shared_ptr<int> flag;
};

}  // namespace engine
