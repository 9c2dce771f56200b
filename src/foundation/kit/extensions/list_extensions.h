#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Brindle::ListExtensions {

/// True for a missing list or one without elements.
template <class T>
[[nodiscard]] bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
}

/// Exchanges two elements in place.
template <class T>
void Swap(std::vector<T>& list, size_t indexA, size_t indexB) {
    T atB = std::move(list.at(indexB));
    T atA = std::move(list.at(indexA));
    list[indexA] = std::move(atB);
    list[indexB] = std::move(atA);
}

/// Shuffles in place, back to front (Fisher-Yates), and returns the list. The generator is handed in
/// (the engine's, for a run that repeats for a seed); lists of 0 or 1 elements draw nothing.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list, engine::Random& rng) {
    for (size_t n = list.size(); n > 1;) {
        size_t k = static_cast<size_t>(rng.Range(0, static_cast<int>(n)));
        --n;
        std::swap(list[k], list[n]);
    }
    return list;
}

}  // namespace Brindle::ListExtensions
