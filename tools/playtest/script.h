#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// One word of a line; a "quoted text" is one word, with \" and \\ inside it.
struct Word {
    std::string text;
    bool quoted = false;
};

struct ScriptLine {
    int number = 0;    ///< From 1, counting comments and blank lines.
    std::string text;  ///< As written, without the comment.
    std::vector<Word> words;
};

/// A script that cannot be read; names the line.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message);
    int line;
};

/// Splits a script into lines of words; `#` starts a comment outside quotes. Throws ScriptError for an
/// unclosed quote.
std::vector<ScriptLine> ReadScript(std::istream& in);

/// The word as a number, or ScriptError naming the line and what was expected.
double NumberWord(const ScriptLine& line, size_t index, std::string_view what);

}  // namespace playtest
