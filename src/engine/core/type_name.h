#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The readable form of a mangled type name, without namespaces ("engine::Coin" becomes "Coin").
std::string Demangle(const char* mangled);

template <class T>
std::string TypeName() {
    return Demangle(typeid(T).name());
}

}  // namespace engine
