#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

namespace Lumiro::Utilites {

/// The game's list helpers (apart from the kit's of the same name).
class ListExtensions {
public:
    /// Removes from `list` every element (each occurrence) found in any of `otherLists`, by the
    /// element's equality, keeping the order of the rest. Missing lists (nullptr) are skipped; a
    /// missing `list` is left alone.
    template <class T>
    static void RemoveAllDuplicates(std::vector<T>* list, std::span<const std::vector<T>* const> otherLists) {
        if (!list) return;
        std::vector<T> seen;
        for (const std::vector<T>* other : otherLists)
            if (other) seen.insert(seen.end(), other->begin(), other->end());
        std::erase_if(*list,
                      [&](const T& item) { return std::find(seen.begin(), seen.end(), item) != seen.end(); });
    }
    template <class T>
    static void RemoveAllDuplicates(
        std::vector<T>* list, std::initializer_list<const std::vector<std::type_identity_t<T>>*> otherLists) {
        RemoveAllDuplicates(list,
                            std::span<const std::vector<T>* const>(otherLists.begin(), otherLists.size()));
    }
};

}  // namespace Lumiro::Utilites
