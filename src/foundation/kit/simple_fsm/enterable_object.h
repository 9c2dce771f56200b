#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/type_name.h"
#include "foundation/kit/simple_fsm/errors.h"

namespace SimpleFSM {

/// Something that is entered with a context and later exited: a state or a transition.
template <class TArgument>
class IEnterableObject {
public:
    virtual ~IEnterableObject() = default;
    virtual void Enter(TArgument context) = 0;
    virtual void Exit() = 0;
};

/// Keeps the entered flag and the context between Enter and Exit, and calls OnEnter and OnExit.
/// `TContext` must read as false when empty (a function object, a pointer). `Interface` is the
/// interface this object implements; it must derive from IEnterableObject<TContext>.
template <class TContext, class Interface = IEnterableObject<TContext>>
class EnterableObject : public Interface {
public:
    [[nodiscard]] const TContext& Context() const { return _context; }
    [[nodiscard]] bool IsEnter() const { return _isEnter; }

    /// Throws StateError when already entered and NullArgument for an empty context. The flag and the
    /// context are set before OnEnter runs.
    void Enter(TContext context) override {
        if (_isEnter)
            throw StateError("This (" + engine::Demangle(typeid(*this).name()) +
                             ") object is already activated, in order to be used again, it must be exited "
                             "using the Exit method.");
        if (!context) throw NullArgument("context");
        _isEnter = true;
        _context = std::move(context);
        OnEnter();
    }

    /// Throws StateError when not entered. During OnExit the object already reads as not entered.
    void Exit() override {
        if (!_isEnter) throw StateError("This state is not yet active to be able to exit.");
        _isEnter = false;
        _context = TContext{};
        OnExit();
    }

protected:
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;

private:
    bool _isEnter = false;
    TContext _context{};
};

}  // namespace SimpleFSM
