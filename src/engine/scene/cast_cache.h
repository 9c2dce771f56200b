#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace engine {

class Component;

/// What Object::Get and its kin learned about component classes: whether a component of one class
/// converts to a type asked for. A conversion that fails is the usual answer of a search and the dearest
/// one to find out (a failing dynamic_cast compares type names), so each class and type pair is worked out
/// once and then read from a small table. Owned by the World; a fresh engine starts with an empty table.
class CastCache {
public:
    /// Whether a component of class `from` converts to `to`; `convert` works it out when the table does not
    /// know (a class of the pair not seen yet, or its slot taken by another pair).
    bool Converts(const std::type_info& from, const std::type_info& to, const Component* component,
                  bool (*convert)(const Component*)) {
        auto a = reinterpret_cast<std::uintptr_t>(&from), b = reinterpret_cast<std::uintptr_t>(&to);
        Entry& e = table[((a >> 4) ^ (b >> 4) * 0x9E3779B1u) % table.size()];
        if (e.from == &from && e.to == &to) return e.converts;
        bool converts = convert(component);
        e = {&from, &to, converts};
        return converts;
    }

private:
    struct Entry {
        const std::type_info* from = nullptr;
        const std::type_info* to = nullptr;
        bool converts = false;
    };
    std::array<Entry, 4096> table{};
};

}  // namespace engine
