/*
 * Routes messages to stderr and to listeners. The static entry points format their text and pass
 * it to Emit, which hands it to the Log that current points to, or prints it directly. Write
 * counts, echoes and then delivers, in that order. Both text conversions share ScanTags and differ
 * only in what they do with a tag. Live Logs form a chain through previous, so they should end in
 * the reverse order of their creation.
 */
#include "engine/core/log.h"

#include <unistd.h>
#include <cstdio>

namespace engine {
namespace {

// Head of that chain, not an owner; null while no Log lives.
Log* current = nullptr;

const char* KindLabel(LogKind kind) {
    switch (kind) {
        case LogKind::Info:
            return "";
        case LogKind::Warning:
            return "warning: ";
        case LogKind::Error:
            return "error: ";
        case LogKind::Exception:
            return "exception: ";
    }
    return "";
}

struct NamedColor {
    std::string_view name;
    int ansi;
};
constexpr NamedColor namedColors[] = {{"black", 30},  {"red", 31},     {"green", 32}, {"yellow", 33},
                                      {"blue", 34},   {"magenta", 35}, {"cyan", 36},  {"white", 37},
                                      {"orange", 33}, {"grey", 90},    {"gray", 90},  {"lime", 92}};

/// Nearest of the eight terminal colours to #rrggbb.
int AnsiFromHex(std::string_view hex) {
    // Anything unreadable becomes white (37). Digits past the sixth, such as an alpha pair, are
    // ignored.
    if (hex.size() < 6) return 37;
    unsigned value = 0;
    for (char c : hex.substr(0, 6)) {
        value <<= 4;
        if (c >= '0' && c <= '9')
            value |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value |= static_cast<unsigned>(c - 'A' + 10);
        else
            return 37;
    }
    auto r = static_cast<int>((value >> 16) & 0xff), g = static_cast<int>((value >> 8) & 0xff),
         b = static_cast<int>(value & 0xff);
    // Terminal colours are bits added to 30: 1 for red, 2 for green, 4 for blue. For ff8800, red
    // 255 and green 136 pass 127 and blue 0 does not, giving 33, yellow.
    return 30 + (r > 127 ? 1 : 0) + (g > 127 ? 2 : 0) + (b > 127 ? 4 : 0);
}

/// Walks the rich-text tags of `message`, calling `text` for plain runs and `tag` for each tag's body.
template <class Text, class Tag>
void ScanTags(std::string_view message, Text text, Tag tag) {
    size_t i = 0;
    while (i < message.size()) {
        size_t open = message.find('<', i);
        if (open == std::string_view::npos) break;
        size_t close = message.find('>', open);
        // An unclosed '<' ends the scan, and the final call passes the rest on as plain text.
        if (close == std::string_view::npos) break;
        std::string_view body = message.substr(open + 1, close - open - 1);
        bool known = body == "b" || body == "/b" || body == "i" || body == "/i" || body == "/color" ||
                     body.starts_with("color=") || body.starts_with("size=") || body == "/size";
        if (!known) {
            // Emits up to and including the '<' and resumes right behind it, not behind the '>',
            // so a real tag inside the span is still found: "a < b <b>x" yields "a <", " b ", the
            // tag b and "x".
            text(message.substr(i, open + 1 - i));
            i = open + 1;
            continue;
        }
        text(message.substr(i, open - i));
        tag(body);
        i = close + 1;
    }
    text(message.substr(i));
}

}  // namespace

Log::Log() : previous(current) {
    current = this;
}

Log::~Log() {
    if (current == this) current = previous;
}

int Log::AddListener(Listener listener) {
    // Ids are counted up and not taken back on removal, so a stale id does not hit a later
    // listener.
    listeners.push_back({nextId, std::move(listener)});
    return nextId++;
}

void Log::RemoveListener(int id) {
    std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
}

void Log::Write(LogKind kind, std::string_view message) {
    // Counted before the echo level is looked at, so silenced messages count too. The array has
    // one slot per LogKind; a new kind needs a larger one.
    ++counts[static_cast<int>(kind)];
    // Relies on LogKind being declared in rising order of severity.
    if (kind >= echoLevel) {
        static const bool colours = isatty(STDERR_FILENO) != 0;
        std::string line = colours ? TagsToAnsi(message) : StripTags(message);
        std::fprintf(stderr, "%s%s\n", KindLabel(kind), line.c_str());
    }
    // A listener that logs must not recurse into the listeners.
    if (writing) return;
    // A message logged by a listener has been counted and echoed by this point; only its delivery
    // is skipped.
    writing = true;
    // Listeners may change the list while it is being walked, so a copy is used: one removed now
    // still hears this message, one added hears the next.
    auto snapshot = listeners;
    for (auto& entry : snapshot) {
        // An exception that escaped would leave writing set, and no listener would hear anything
        // again.
        try {
            entry.listener(kind, message);
        } catch (...) {
            std::fprintf(stderr, "exception: in a log listener\n");
        }
    }
    writing = false;
}

void Log::Emit(LogKind kind, std::string_view message) {
    if (current) {
        current->Write(kind, message);
        return;
    }
    // With no Log there is no count, echo level or listener, and tags are dropped even on a
    // terminal.
    std::string line = StripTags(message);
    std::fprintf(stderr, "%s%s\n", KindLabel(kind), line.c_str());
}

void Log::Exception(std::string_view where, const std::exception_ptr& error) {
    std::string what = "unknown exception";
    try {
        // Rethrowing is how the message is got out of an exception_ptr. A null pointer or a type
        // not derived from std::exception keeps the default text.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Emit(LogKind::Exception, fmt::format("{}: {}", where, what));
}

std::string Log::StripTags(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    ScanTags(
        message, [&](std::string_view t) { out += t; }, [](std::string_view) {});
    return out;
}

std::string Log::TagsToAnsi(std::string_view message) {
    std::string out;
    out.reserve(message.size() + 16);
    ScanTags(
        message, [&](std::string_view t) { out += t; },
        [&](std::string_view tag) {
            // The size tags match no branch here and so vanish from the output.
            if (tag == "b")
                out += "\033[1m";
            else if (tag == "/b" || tag == "/color" || tag == "/i")
                out += "\033[0m";
            else if (tag == "i")
                out += "\033[3m";
            else if (tag.starts_with("color=")) {
                std::string_view value = tag.substr(6);
                // Quotes are optional: color="#ff8800" is reduced to #ff8800 and takes the hex
                // path.
                if (!value.empty() && (value.front() == '"' || value.front() == '\'')) value.remove_prefix(1);
                if (!value.empty() && (value.back() == '"' || value.back() == '\'')) value.remove_suffix(1);
                // Stays white when the name is not in the table, which is matched with letter
                // case.
                int code = 37;
                if (value.starts_with('#'))
                    code = AnsiFromHex(value.substr(1));
                else
                    for (const auto& c : namedColors)
                        if (c.name == value) code = c.ansi;
                out += fmt::format("\033[{}m", code);
            }
        });
    return out;
}

}  // namespace engine
