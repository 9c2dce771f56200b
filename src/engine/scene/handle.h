#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/lifetime.h"
#include "engine/core/type_name.h"

namespace engine {

/// A checked reference to an object or component that someone else owns. It reads as empty once its
/// target has been destroyed (at the end of the frame in which Destroy was called). Dereferencing an
/// empty handle throws, naming the type; the hook that did it logs the failure and the frame goes on.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : ptr(target) {  // NOLINT: a pointer converts implicitly, like a reference would
        if (target) watch = target->Watch();
    }
    Handle(T& target) : Handle(&target) {}  // NOLINT
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}  // NOLINT

    [[nodiscard]] T* Get() const { return watch.Alive() ? ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    void Reset() { *this = Handle(); }

    /// True when both name the same live target, or both are empty.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T& Checked() const {
        T* t = Get();
        if (!t) throw std::logic_error("empty handle to " + TypeName<T>());
        return *t;
    }
    T* ptr = nullptr;
    LifeWatch watch;
};

}  // namespace engine
