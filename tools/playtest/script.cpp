/*
 * Turns script text into numbered lines of words, and words into numbers on request. ReadScript
 * scans each line character by character, and NumberWord later checks one word of the result; both
 * report trouble as a ScriptError carrying the line number.
 */
#include "script.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace playtest {

ScriptError::ScriptError(int l, const std::string& message)
    : std::runtime_error(fmt::format("line {}: {}", l, message)), line(l) {}

std::vector<ScriptLine> ReadScript(std::istream& in) {
    std::vector<ScriptLine> lines;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank lines are skipped, so errors match the line numbers in the script.
        ++number;
        ScriptLine line{.number = number};
        size_t i = 0;
        size_t end = raw.size();
        while (i < raw.size()) {
            char c = raw[i];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
                continue;
            }
            // Reached only where a word would start, so a#b stays one word, while a #b gives the
            // word a and a comment.
            if (c == '#') {
                end = i;
                break;
            }
            Word word;
            if (c == '"') {
                word.quoted = true;
                ++i;
                bool closed = false;
                while (i < raw.size()) {
                    char q = raw[i++];
                    if (q == '"') {
                        closed = true;
                        break;
                    }
                    // A backslash keeps the next character as it is, so \" does not close the
                    // quote and \n gives a plain n.
                    if (q == '\\' && i < raw.size()) q = raw[i++];
                    word.text += q;
                }
                if (!closed) throw ScriptError(number, "a quoted text is not closed with \"");
            } else {
                while (i < raw.size() && raw[i] != ' ' && raw[i] != '\t' && raw[i] != '\r')
                    word.text += raw[i++];
            }
            line.words.push_back(std::move(word));
        }
        // An empty quoted text still counts as a word, so a line holding only "" is kept.
        if (line.words.empty()) continue;
        line.text = raw.substr(0, end);
        while (!line.text.empty() &&
               (line.text.back() == ' ' || line.text.back() == '\t' || line.text.back() == '\r'))
            line.text.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

double NumberWord(const ScriptLine& line, size_t index, std::string_view what) {
    if (index >= line.words.size()) throw ScriptError(line.number, fmt::format("{} is missing", what));
    const Word& w = line.words[index];
    double value = 0.0;
    auto [end, error] = std::from_chars(w.text.data(), w.text.data() + w.text.size(), value);
    // from_chars stops at the first character it cannot use, so 12x parses as 12 and only the end
    // check rejects it. It also accepts inf and nan, which isfinite turns away.
    if (w.quoted || error != std::errc{} || end != w.text.data() + w.text.size() || !std::isfinite(value))
        throw ScriptError(line.number, fmt::format("{} must be a number, not '{}'", what, w.text));
    return value;
}

}  // namespace playtest
