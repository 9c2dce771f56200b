/*
 * Draws sixteen bytes from the system's random source, four per draw, then stamps the version and
 * variant bits before engine::Guid turns them into text.
 */
#include "device/desktop/random_identifier.h"

#include <array>
#include <cstdint>
#include <random>

#include "engine/core/guid.h"

namespace device {

std::string RandomIdentifier() {
    std::random_device entropy;
    std::array<std::uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        std::uint32_t word = entropy();
        for (size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    // Must follow the loop, which fills this byte; 0xab becomes 0x4b.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // variant 1
    return engine::Guid(bytes).ToString();
}

}  // namespace device
