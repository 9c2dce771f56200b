/*
 * Turns a good file into a damaged one by laying a few random damages on a copy, each on the
 * result of the one before. DamageOnce picks one of ten kinds: some work on raw bytes and know
 * nothing of the format, the others put in tokens from the dictionary given to the constructor, so
 * that the damage reaches past a parser's first check. The randomness comes from the one seeded
 * generator, whose state moves on with each draw, so an input depends on the calls made before it
 * as well as on the seed.
 */
#include "mutator.h"

#include <algorithm>
#include <array>

using namespace std::string_view_literals;

namespace robustness {

namespace {

constexpr std::array<std::string_view, 44> jsonTokens = {"{"sv,
                                                         "}"sv,
                                                         "["sv,
                                                         "]"sv,
                                                         ":"sv,
                                                         ","sv,
                                                         "\""sv,
                                                         "\\"sv,
                                                         "\\u0000"sv,
                                                         "\\ud800"sv,
                                                         "\\u00e9"sv,
                                                         "null"sv,
                                                         "true"sv,
                                                         "false"sv,
                                                         "0"sv,
                                                         "-1"sv,
                                                         "-0"sv,
                                                         "1e999"sv,
                                                         "-1e999"sv,
                                                         "1e-999"sv,
                                                         "2147483648"sv,
                                                         "-2147483649"sv,
                                                         "9223372036854775807"sv,
                                                         "9223372036854775808"sv,
                                                         "18446744073709551616"sv,
                                                         "-9223372036854775809"sv,
                                                         "0.5"sv,
                                                         "1.5e38"sv,
                                                         "3.5e38"sv,
                                                         "NaN"sv,
                                                         "Infinity"sv,
                                                         "\"\""sv,
                                                         "\"x\""sv,
                                                         "[]"sv,
                                                         "{}"sv,
                                                         "{\"\":null}"sv,
                                                         "\xff"sv,
                                                         "\xc3"sv,
                                                         "\xe2\x82"sv,
                                                         "\n"sv,
                                                         "\t"sv,
                                                         " "sv,
                                                         "/*"sv,
                                                         "\0"sv};

// Besides broken markup these hold well-formed pieces with awkward contents: a polygon without
// points, a polyline of one point, three points in the same place. "&#0;" and "&#xffffff;" name
// characters that XML does not allow, the second lying beyond the last Unicode code point,
// 0x10ffff.
constexpr std::array<std::string_view, 36> xmlTokens = {"<"sv,
                                                        ">"sv,
                                                        "/>"sv,
                                                        "</"sv,
                                                        "\""sv,
                                                        "'"sv,
                                                        "="sv,
                                                        "&"sv,
                                                        "&amp;"sv,
                                                        "&#0;"sv,
                                                        "&#xffffff;"sv,
                                                        "<!--"sv,
                                                        "-->"sv,
                                                        "<![CDATA["sv,
                                                        "]]>"sv,
                                                        "<object>"sv,
                                                        "</object>"sv,
                                                        "<property name=\"x\" value=\"1\"/>"sv,
                                                        "<polygon points=\"\"/>"sv,
                                                        "<polyline points=\"0,0\"/>"sv,
                                                        "id=\"1\""sv,
                                                        "0"sv,
                                                        "-1"sv,
                                                        "1e999"sv,
                                                        "nan"sv,
                                                        "inf"sv,
                                                        "-0"sv,
                                                        "99999999999"sv,
                                                        "0,0 0,0 0,0"sv,
                                                        ","sv,
                                                        " "sv,
                                                        "\xff"sv,
                                                        "\0"sv,
                                                        "\n"sv,
                                                        "true"sv,
                                                        "#ff00ff"sv};

// The times go wrong in different ways: "24:60" is just past the last hour and minute, "1:2:3" has
// a third field, "::" has only empty ones, and "999999999:0:0" fits a 32-bit integer until the
// hours are multiplied into seconds.
constexpr std::array<std::string_view, 20> tableTokens = {
    ";"sv,      "\n"sv,    "\r\n"sv, ":"sv,   "_"sv,     "en"sv,    "ua"sv, "monday"sv,
    "sunday"sv, "99:99"sv, "-1"sv,   "0"sv,   "24:60"sv, "1:2:3"sv, "::"sv, "999999999:0:0"sv,
    "\xff"sv,   "\0"sv,    " "sv,    "\"\""sv};

}  // namespace

// These spans point at constant arrays that live as long as the program, which meets the Mutator's
// demand that its dictionary outlive it.
std::span<const std::string_view> JsonTokens() {
    return jsonTokens;
}
std::span<const std::string_view> XmlTokens() {
    return xmlTokens;
}
std::span<const std::string_view> TableTokens() {
    return tableTokens;
}

Mutator::Mutator(std::uint64_t seed, std::span<const std::string_view> d) : random(seed), dictionary(d) {}

std::string Mutator::Mutate(std::string_view original) {
    std::string bytes(original);
    int damages = random.Range(1, 5);
    for (int i = 0; i < damages; ++i) DamageOnce(bytes);
    return bytes;
}

// Range leaves out its upper bound: for 10 bytes this gives 0 to 9, or 0 to 10 with
// `inclusiveEnd`, where 10 is the place after the last byte, good for insert and resize but not
// for indexing. The max keeps the range from being empty when the string is; the 0 that comes back
// then is no valid index.
size_t Mutator::Position(const std::string& bytes, bool inclusiveEnd) {
    int end = static_cast<int>(bytes.size()) + (inclusiveEnd ? 1 : 0);
    return static_cast<size_t>(random.Range(0, std::max(end, 1)));
}

std::string_view Mutator::Token() {
    // Without a dictionary the token is a single NUL byte, so the token damages still change
    // something.
    if (dictionary.empty()) return "\0"sv;
    return dictionary[static_cast<size_t>(random.Range(0, static_cast<int>(dictionary.size())))];
}

void Mutator::DamageOnce(std::string& bytes) {
    const int kind = random.Range(0, 10);
    // Kinds 0 to 5 need a byte to work on, and an earlier cut or erase may have left none. A token
    // is appended instead; the later kinds cope with an empty string, as they insert or replace at
    // 0.
    if (bytes.empty() && kind < 6) {
        bytes.append(Token());
        return;
    }
    switch (kind) {
        case 0: {  // one bit
            size_t at = Position(bytes, false);
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << random.Range(0, 8)));
            break;
        }
        case 1: {  // one byte, any value
            bytes[Position(bytes, false)] = static_cast<char>(random.Range(0, 256));
            break;
        }
        case 2: {  // a run of bytes gone
            size_t at = Position(bytes, false);
            // The count may run past the end; erase stops there, as do substr and replace below.
            bytes.erase(at, static_cast<size_t>(random.Range(1, 64)));
            break;
        }
        case 3: {  // cut short, as a write that stopped half way
            bytes.resize(Position(bytes, true));
            break;
        }
        case 4: {  // a run of bytes repeated in place
            size_t at = Position(bytes, false);
            // The run is copied out first, then put in before itself: "abcd" with position 1 and
            // length 2 becomes "abcbcd".
            std::string run = bytes.substr(at, static_cast<size_t>(random.Range(1, 128)));
            bytes.insert(at, run);
            break;
        }
        case 5: {  // two runs swapped, as a shuffled block
            size_t a = Position(bytes, false), b = Position(bytes, false);
            if (a > b) std::swap(a, b);
            // swap_ranges needs ranges that do not overlap and stay inside the string. With a =
            // 10, b = 30 and a draw of 50, the length falls to 20, so the first run ends where the
            // second starts. In 100 bytes with b = 95 the next line cuts it to 5. When a equals b
            // the length is 0 and nothing moves.
            size_t length = std::min<size_t>(static_cast<size_t>(random.Range(1, 64)), b - a);
            if (b + length > bytes.size()) length = bytes.size() - b;
            std::swap_ranges(bytes.begin() + static_cast<long>(a),
                             bytes.begin() + static_cast<long>(a + length),
                             bytes.begin() + static_cast<long>(b));
            break;
        }
        case 6:
        case 7: {  // a token of the format put in
            bytes.insert(Position(bytes, true), Token());
            break;
        }
        case 8: {  // a token of the format in place of a run
            size_t at = Position(bytes, false);
            // Up to 15 bytes give way to a token of any length, so the file may grow or shrink.
            bytes.replace(at, static_cast<size_t>(random.Range(1, 16)), Token());
            break;
        }
        default: {  // a token many times over: deep nesting, long numbers, huge files
            std::string_view token = Token();
            // Mostly a modest repeat, now and then a huge one: 99999 times the 30 bytes of the
            // property token comes to about 3 MB. Such inputs are why Fuzz scales its time limit
            // with the size.
            int times = random.Chance(0.2f) ? random.Range(1000, 100000) : random.Range(2, 200);
            std::string run;
            run.reserve(token.size() * static_cast<size_t>(times));
            for (int i = 0; i < times; ++i) run.append(token);
            bytes.insert(Position(bytes, true), run);
            break;
        }
    }
}

}  // namespace robustness
