#pragma once

#include <cstdint>

/// Tests on 32-bit layer masks, a bit per layer.
namespace LayerMaskExtensions {

/// Whether bit `layerNumber` (taken modulo 32) is set.
[[nodiscard]] constexpr bool Contains(std::uint32_t mask, int layerNumber) {
    std::uint32_t bit = std::uint32_t{1} << (static_cast<unsigned>(layerNumber) & 31u);
    return mask == (mask | bit);
}

}  // namespace LayerMaskExtensions
