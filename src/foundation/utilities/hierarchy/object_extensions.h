#pragma once

namespace Lumiro::Utilites {

class ObjectExtensions {
public:
    /// Switches `obj` on or off when it can be (it has SetEnabled(bool), as components do) and says
    /// whether it could; anything else is left alone.
    template <class T>
    static bool TrySetEnabledState(T& obj, bool state) {
        if constexpr (requires { obj.SetEnabled(state); }) {
            obj.SetEnabled(state);
            return true;
        } else {
            return false;
        }
    }
};

}  // namespace Lumiro::Utilites
