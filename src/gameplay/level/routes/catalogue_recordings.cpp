/*
 * Edits one level's recordings list directly in the catalogue text, so the rest keeps its
 * formatting. Replace first parses the text to prove that it is valid JSON, then uses Scanner to
 * find byte offsets, since a parsed tree would not keep them. It picks the level's object by id
 * and makes a single replacement or insertion in a copy. The scanner relies on that earlier parse,
 * because it does little bounds checking of its own.
 */
#include "gameplay/level/routes/catalogue_recordings.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/core/json.h"

namespace Lumiro::LevelManagement {

namespace {

/// Where a value lies in the text: [begin, end).
struct Span {
    size_t begin = 0, end = 0;
};

/// One object of the text: its members' key and value spans, in order.
struct ObjectSpans {
    Span whole;
    std::vector<std::pair<std::string, Span>> members;
    // The first member of that name wins. The pointer leads into `members`, so it is valid only
    // while this object lives unchanged.
    [[nodiscard]] const Span* Find(std::string_view key) const {
        for (const auto& [name, span] : members)
            if (name == key) return &span;
        return nullptr;
    }
};

/// A scanner over text already known to be JSON: finds the spans of values without building them.
class Scanner {
public:
    // Keeps only a view, so the text must outlive the scanner.
    explicit Scanner(std::string_view text) : text(text) {}

    void Skip() {
        while (at < text.size() &&
               (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
            ++at;
    }
    // Expects the cursor on the opening quote and leaves it just past the closing one. The
    // character after a backslash is taken as it is, so an escaped quote does not end the string.
    std::string String() {
        std::string out;
        ++at;  // the opening quote
        while (at < text.size() && text[at] != '"') {
            if (text[at] == '\\') ++at;
            if (at < text.size()) out.push_back(text[at++]);
        }
        ++at;
        return out;
    }
    /// Skips one value; returns its span.
    Span Value() {
        Skip();
        Span span{at, at};
        char c = text[at];
        if (c == '"') {
            String();
        } else if (c == '{' || c == '[') {
            // Braces and brackets share one counter, which is enough because valid JSON nests them
            // properly.
            int depth = 0;
            do {
                char d = text[at];
                if (d == '"') {
                    // Strings are passed over whole, so the brace inside {"a": "}"} does not
                    // change the depth.
                    String();
                    continue;
                }
                if (d == '{' || d == '[') ++depth;
                if (d == '}' || d == ']') --depth;
                ++at;
            } while (depth > 0 && at < text.size());
        } else {
            // A number, true, false or null has no end mark of its own; it runs up to a comma, a
            // closing bracket or white space.
            while (at < text.size() && text[at] != ',' && text[at] != '}' && text[at] != ']' &&
                   text[at] != ' ' && text[at] != '\n' && text[at] != '\r' && text[at] != '\t')
                ++at;
        }
        span.end = at;
        return span;
    }
    /// Reads the object that starts at `begin`.
    ObjectSpans Object(size_t begin) {
        at = begin;
        ObjectSpans o;
        o.whole.begin = at;
        ++at;  // {
        for (;;) {
            Skip();
            if (text[at] == '}') break;
            if (text[at] == ',') {
                ++at;
                continue;
            }
            std::string key = String();
            Skip();
            ++at;  // :
            o.members.emplace_back(std::move(key), Value());
        }
        // The loop stops on the closing brace, so one is added to make the end exclusive.
        o.whole.end = at + 1;
        return o;
    }
    /// The starts of the elements of the array that starts at `begin`.
    std::vector<size_t> Elements(size_t begin) {
        // Collects all starts before returning, so the caller can move the cursor with Object
        // while going through them.
        at = begin + 1;
        std::vector<size_t> starts;
        for (;;) {
            Skip();
            if (text[at] == ']') break;
            if (text[at] == ',') {
                ++at;
                continue;
            }
            starts.push_back(at);
            Value();
        }
        return starts;
    }

private:
    std::string_view text;
    size_t at = 0;
};

// Two files a and b become [ "a", "b" ], and no files become []. Each name goes through DumpJson
// for its quotes and escapes.
std::string ListText(const std::vector<std::string>& files) {
    std::string list = "[";
    for (size_t i = 0; i < files.size(); ++i)
        list += fmt::format("{}{}", i ? ", " : " ", engine::DumpJson(engine::Json(files[i])));
    list += files.empty() ? "]" : " ]";
    return list;
}

}  // namespace

std::string CatalogueRecordings::Replace(std::string_view text, std::string_view levelId,
                                         const std::vector<std::string>& files) {
    engine::JsonError error;
    // The parsed result serves only as a check; all positions come from the scanner.
    auto parsed = engine::ParseJson(text, &error);
    if (!parsed || !parsed->is_object())
        throw std::runtime_error("the catalogue is not a JSON object: " + error.Describe());
    Scanner scanner(text);
    size_t start = text.find('{');
    ObjectSpans root = scanner.Object(start);

    std::optional<ObjectSpans> level;
    auto matches = [&](const ObjectSpans& o) {
        const Span* id = o.Find("id");
        if (!id || text[id->begin] != '"') return false;
        // A separate scanner on a substring leaves the position of the shared one alone.
        Scanner s(text.substr(id->begin));
        return s.String() == levelId;
    };
    // The loop does not stop at a match, so with duplicate ids the last one is used. The guide
    // level is tried only when this list has no match.
    if (const Span* levels = root.Find("levels"); levels && text[levels->begin] == '[')
        for (size_t element : scanner.Elements(levels->begin))
            if (text[element] == '{')
                if (ObjectSpans o = scanner.Object(element); matches(o)) level = o;
    if (!level)
        if (const Span* guide = root.Find("guideLevel"); guide && text[guide->begin] == '{')
            if (ObjectSpans o = scanner.Object(guide->begin); matches(o)) level = o;
    if (!level)
        throw std::runtime_error(fmt::format("the catalogue has no level with the id \"{}\"", levelId));

    std::string out(text);
    if (const Span* recordings = level->Find("recordings")) {
        // The old value is replaced whole, whatever its kind or layout.
        out.replace(recordings->begin, recordings->end - recordings->begin, ListText(files));
        return out;
    }
    // No list yet: add one after the last member, indented like it.
    if (level->members.empty()) {
        // An empty {} becomes { "recordings": [] } when there are no files.
        out.insert(level->whole.begin + 1, fmt::format(" \"recordings\": {} ", ListText(files)));
        return out;
    }
    const Span& last = level->members.back().second;
    // Finds the line on which the last value begins; the text between its line break and its first
    // quote is the indentation to copy. If that line starts six spaces in, the new member does
    // too. A level written on one line has no line break after its opening brace, so a single
    // space is used.
    size_t lineStart = text.rfind('\n', last.begin);
    size_t keyStart = text.find('"', lineStart == std::string_view::npos ? level->whole.begin : lineStart);
    bool ownLine = lineStart != std::string_view::npos && lineStart > level->whole.begin;
    std::string gap =
        ownLine ? "\n" + std::string(text.substr(lineStart + 1, keyStart - lineStart - 1)) : " ";
    // Inserting right after the last value puts the comma there and leaves the line break and
    // closing brace behind it untouched.
    out.insert(last.end, fmt::format(",{}\"recordings\": {}", gap, ListText(files)));
    return out;
}

}  // namespace Lumiro::LevelManagement
