/*
 * Records the engine's log messages with their times and keeps them as plain text, as an HTML body
 * and as a list of entries. Once started, a listener on the engine's log passes each message to
 * HandleLog, which appends it and, with autoSave, rewrites the whole file. The HTML path escapes
 * the message and lets only recognised colour tags through as markup.
 */
#include "foundation/kit/logger_service.h"

#include <ctime>

#include "engine/host/engine.h"
#include "engine/storage/file_io.h"

namespace Brindle {
namespace {

// The time is passed in as an absolute instant and printed in the machine's local time zone.
std::string TimeOfDay(std::chrono::system_clock::time_point time) {
    std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    return fmt::format("{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/// A colour a tag may carry: #rgb, #rgba, #rrggbb, #rrggbbaa, or a name of letters.
bool IsColourValue(std::string_view v) {
    // The value is written into an unquoted attribute, so spaces, quotes and other punctuation
    // must be refused here.
    if (v.empty()) return false;
    if (v[0] == '#') {
        std::string_view digits = v.substr(1);
        size_t n = digits.size();
        return (n == 3 || n == 4 || n == 6 || n == 8) && std::all_of(digits.begin(), digits.end(), IsHex);
    }
    return v.size() <= 20 && std::all_of(v.begin(), v.end(), IsLetter);
}

constexpr std::string_view pageHead =
    "<html><head><style> body { color: white; background-color: #121A22 } </style></head><body>";
constexpr std::string_view pageTail = "</body></html>";

}  // namespace

LoggerService::LoggerService(engine::Engine& engine, std::filesystem::path dataFolder, Settings settings,
                             std::string name)
    : Service(std::move(name)), engine(engine), dataFolder(std::move(dataFolder)), settings(settings) {}

LoggerService::~LoggerService() {
    // The callback captures this, so it must not outlive the service; the engine must still exist
    // at this point.
    if (listener) engine.GetLog().RemoveListener(listener);
}

engine::Task<> LoggerService::InitializeAsync() {
    auto base = Service::InitializeAsync();
    co_await base;
    // A repeated start keeps the existing listener; a second one would record every message twice.
    if (!listener)
        listener = engine.GetLog().AddListener(
            [this](engine::LogKind kind, std::string_view message) { HandleLog(message, {}, kind); });
    initialized = true;
}

std::filesystem::path LoggerService::FilePath() const {
    return dataFolder / (settings.type == FormatType::Text ? "log.txt" : "log.html");
}

// Scans from one opening bracket to the next, escaping the text between them. The open count
// tracks unclosed colour tags, so every font element written is also closed within the same
// message.
std::string LoggerService::MessageToHtml(std::string_view message) {
    std::string out;
    out.reserve(message.size() + 16);
    int open = 0;
    size_t i = 0;
    while (i < message.size()) {
        size_t lt = message.find('<', i);
        if (lt == std::string_view::npos) break;
        AppendEscaped(out, message.substr(i, lt - i));
        size_t gt = message.find('>', lt);
        // Without a closing bracket the tag is empty, matches neither branch below and is written
        // as text.
        std::string_view tag =
            gt == std::string_view::npos ? std::string_view{} : message.substr(lt + 1, gt - lt - 1);
        if (tag.starts_with("color=") && IsColourValue(tag.substr(6))) {
            out += "<font color=";
            out += tag.substr(6);
            out += '>';
            ++open;
            i = gt + 1;
        } else if (tag == "/color" && open > 0) {
            out += "</font>";
            --open;
            i = gt + 1;
        } else {
            // Only the bracket is consumed, so the rest is scanned again as ordinary text. In
            // "a<b" followed by a closing colour tag, the b is kept and the closing tag is still
            // recognised.
            out += "&lt;";
            i = lt + 1;
        }
    }
    // Writes what follows the last bracket, or the whole message if it had none.
    if (i < message.size()) AppendEscaped(out, message.substr(i));
    // A message must not colour the ones after it.
    for (; open > 0; --open) out += "</font>";
    return out;
}

void LoggerService::Append(std::string message, engine::LogKind kind) {
    auto now = engine.GetClock().UtcNow();
    std::string stamp = TimeOfDay(now);
    // The text log keeps colour tags as they were written; only the HTML copy converts them.
    textLog += fmt::format("[{}] {}\n", stamp, message);
    htmlBody += fmt::format("[<font color=#7F8C8D>{}</font>] {}<br>", stamp, MessageToHtml(message));
    // The message is moved from, so this must stay after both formatted copies.
    logs.push_back({std::move(message), kind, now});
}

void LoggerService::HandleLog(std::string_view logString, std::string_view stackTrace, engine::LogKind kind) {
    Append(std::string(logString), kind);
    // A stack trace becomes a second entry of kind Error, even under a warning. The listener set
    // at the start passes an empty trace, so it adds none.
    if (kind != engine::LogKind::Info && !stackTrace.empty())
        Append(fmt::format("<color=#ff0000>Stack: {}</color>", stackTrace), engine::LogKind::Error);
    // Saved once after both entries, so the file gets the message and its stack together.
    if (settings.autoSave) Save();
}

// The head and tail are added on each call, so the stored body can keep growing without a closing
// tag in its middle.
std::string LoggerService::GetHtmlLog() const {
    std::string page;
    page.reserve(pageHead.size() + htmlBody.size() + pageTail.size());
    page += pageHead;
    page += htmlBody;
    page += pageTail;
    return page;
}

void LoggerService::Save() {
    std::string text = settings.type == FormatType::Text ? textLog : GetHtmlLog();
    auto written = engine::WriteFileAtomically(FilePath(), text, engine::FileSync::RenameOnly);
    if (written.Ok()) {
        // A success rearms the warning, so a later run of failures is reported again.
        lastSaveFailed = false;
        return;
    }
    // Said once per run of failures: this line reaches the terminal, not this service (the log does not
    // call its listeners from inside a listener).
    if (!lastSaveFailed) engine::Log::Warning("The log file is not kept: {}", written.Error());
    lastSaveFailed = true;
}

}  // namespace Brindle
