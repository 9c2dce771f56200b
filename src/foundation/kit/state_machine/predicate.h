#pragma once

#include <functional>
#include <utility>

namespace Brindle {

/// A condition that a state machine asks once per frame.
class IPredicate {
public:
    virtual ~IPredicate() = default;
    [[nodiscard]] virtual bool Evaluate() = 0;
};

/// A condition given as a function.
class FuncPredicate final : public IPredicate {
public:
    explicit FuncPredicate(std::function<bool()> func) : func(std::move(func)) {}
    [[nodiscard]] bool Evaluate() override { return func(); }

private:
    std::function<bool()> func;
};

}  // namespace Brindle
