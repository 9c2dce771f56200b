#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Random;

/// A 128-bit unique identifier, written as 36 characters: 32 hexadecimal digits in groups of
/// 8-4-4-4-12 ("3f2c1b9e-5d4a-4e8f-9b7c-0a1d2e3f4a5b"). Catalogue items, reward cells and levels are
/// keyed by the text form; this type makes, checks and compares them.
class Guid {
public:
    /// The nil identifier (all zero).
    constexpr Guid() = default;
    explicit constexpr Guid(const std::array<std::uint8_t, 16>& b) : bytes(b) {}

    /// A new random (version 4, variant 1) identifier drawn from `random`: the same seed gives the same
    /// sequence of identifiers.
    static Guid NewRandom(Random& random);

    /// Reads the 36-character form, in either letter case, optionally inside braces; nothing for any
    /// other text. Any version is accepted.
    static std::optional<Guid> Parse(std::string_view text);
    /// Whether `text` is an identifier in the form Parse accepts.
    static bool IsValid(std::string_view text) { return Parse(text).has_value(); }

    /// The 36-character form in lower case.
    [[nodiscard]] std::string ToString() const;
    [[nodiscard]] bool IsNil() const { return *this == Guid{}; }
    /// The version digit (4 for random identifiers).
    [[nodiscard]] int Version() const { return bytes[6] >> 4; }
    [[nodiscard]] const std::array<std::uint8_t, 16>& Bytes() const { return bytes; }

    friend auto operator<=>(const Guid&, const Guid&) = default;

private:
    std::array<std::uint8_t, 16> bytes{};
};

/// The text of a new random identifier: `Guid::NewRandom(random).ToString()`.
std::string NewGuidText(Random& random);

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
    size_t operator()(const engine::Guid& g) const noexcept {
        std::uint64_t h = 1469598103934665603ULL;
        for (auto b : g.Bytes()) h = (h ^ b) * 1099511628211ULL;
        return static_cast<size_t>(h);
    }
};
