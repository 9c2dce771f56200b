/*
 * Parses a vector from text in three steps: strip the parentheses, split at the commas, then
 * convert the first three pieces. The pieces are views into the caller's text, so nothing is
 * copied unless an error message is built.
 */
#include "foundation/kit/extensions/vector3_extensions.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace Brindle::Vector3Extensions {
namespace {

std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

engine::Vec3 FromString(std::string_view input) {
    std::string_view body = input;
    while (!body.empty() && (body.front() == '(' || body.front() == ')')) body.remove_prefix(1);
    while (!body.empty() && (body.back() == '(' || body.back() == ')')) body.remove_suffix(1);
    std::vector<std::string_view> pieces;
    for (size_t start = 0;;) {
        size_t comma = body.find(',', start);
        // Empty pieces are kept, so "1,,3" yields three pieces and fails at the second as no
        // number, instead of shifting 3 into y.
        pieces.push_back(body.substr(start, comma == std::string_view::npos ? body.npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Pieces after the third are ignored: "1,2,3,4" reads as (1, 2, 3).
    if (pieces.size() < 3)
        throw std::invalid_argument("\"" + std::string(input) +
                                    "\" is not a vector: it needs three numbers, as (x, y, z)");
    float values[3];
    for (int i = 0; i < 3; ++i) {
        std::string_view piece = Trim(pieces[static_cast<size_t>(i)]);
        // from_chars accepts a minus sign but no leading plus.
        if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), values[i]);
        // The end check rejects trailing characters: "1.5f" converts 1.5 but stops before the f,
        // so it throws.
        if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size())
            throw std::invalid_argument("\"" + std::string(input) + "\" is not a vector: \"" +
                                        std::string(piece) + "\" is no number");
    }
    return {values[0], values[1], values[2]};
}

}  // namespace Brindle::Vector3Extensions
