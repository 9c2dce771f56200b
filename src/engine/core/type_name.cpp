/*
 * Turns a mangled type name into a short readable one, falling back to the input text when
 * demangling fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace engine {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so free must release it.
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    std::string full = status == 0 && text ? text.get() : mangled;
    // Drop namespaces of the outermost name, keeping template arguments whole.
    size_t depth = 0, cut = 0;
    // Only separators outside angle brackets move the cut: a::B<c::D> becomes B<c::D>.
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
            cut = i + 2;
    }
    return full.substr(cut);
}

}  // namespace engine
