#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/random.h"

namespace robustness {

/// Damages a good file the way a bad disk, a cut-off download or a hand edit would: flipped bits,
/// bytes dropped, repeated or swapped, the text cut short, and tokens of the file's own language
/// (brackets, quotes, huge and negative numbers, nulls) dropped in or repeated thousands of times.
/// The same seed gives the same sequence of inputs.
class Mutator {
public:
    /// `dictionary`: tokens of the format, such as "{", "\"", "null", "</object>"; must outlive this.
    Mutator(std::uint64_t seed, std::span<const std::string_view> dictionary);

    /// One to four damages laid on `original`.
    [[nodiscard]] std::string Mutate(std::string_view original);

private:
    void DamageOnce(std::string& bytes);
    [[nodiscard]] size_t Position(const std::string& bytes, bool inclusiveEnd);
    [[nodiscard]] std::string_view Token();

    engine::Random random;
    std::span<const std::string_view> dictionary;
};

/// Tokens that break or stretch JSON.
std::span<const std::string_view> JsonTokens();
/// Tokens that break or stretch XML, and the attribute values of a Tiled map.
std::span<const std::string_view> XmlTokens();
/// Tokens of a semicolon-separated table.
std::span<const std::string_view> TableTokens();

}  // namespace robustness
