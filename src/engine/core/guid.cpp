/*
 * Makes, reads and writes 16-byte identifiers. NewRandom fills the bytes from the generator and
 * then stamps the fixed bits; Parse and ToString are inverses, apart from braces and letter case,
 * and must agree on where the dashes go.
 */
#include "engine/core/guid.h"

#include "engine/core/random.h"

namespace engine {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsDashPosition(size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

}  // namespace

Guid Guid::NewRandom(Random& random) {
    std::array<std::uint8_t, 16> b{};
    for (size_t i = 0; i < 16; i += 4) {
        std::uint32_t word = random.Next();
        // Shifting takes the lowest byte first whatever the machine's byte order, so a seed gives
        // the same text everywhere.
        for (size_t k = 0; k < 4; ++k) b[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    b[6] = static_cast<std::uint8_t>((b[6] & 0x0f) | 0x40);  // version 4
    b[8] = static_cast<std::uint8_t>((b[8] & 0x3f) | 0x80);  // variant 1 (RFC 4122)
    return Guid(b);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    // Braces count only as a pair; a single one leaves 37 characters, which the next check
    // refuses.
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    if (text.size() != 36) return std::nullopt;
    std::array<std::uint8_t, 16> b{};
    size_t nibble = 0;
    for (size_t i = 0; i < 36; ++i) {
        if (IsDashPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        int v = HexValue(text[i]);
        if (v < 0) return std::nullopt;
        // The high digit comes first: "3f" stores 0x30, then ORs in 15 to make 0x3f. Four dashes
        // out of 36 characters leave 32 digits, exactly filling b.
        b[nibble / 2] = static_cast<std::uint8_t>(b[nibble / 2] | (nibble % 2 == 0 ? v << 4 : v));
        ++nibble;
    }
    return Guid(b);
}

std::string Guid::ToString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(36);
    for (size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

std::string NewGuidText(Random& random) {
    return Guid::NewRandom(random).ToString();
}

}  // namespace engine
