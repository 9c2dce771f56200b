#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "foundation/kit/service.h"

namespace engine {
class Engine;
}

namespace Brindle {

/// Records every message of the engine's log from its start on, with the time of day, and with
/// `autoSave` rewrites a log file in the data folder after every message: "log.txt" as plain lines, or
/// "log.html" as a small dark page with grey time stamps in which the messages' colour tags show as
/// colours. It is the only writer of that file. It must end before the engine whose log it reads.
class LoggerService final : public Service {
public:
    enum class FormatType { Text = 0, Html = 1 };

    struct Settings {
        FormatType type = FormatType::Html;
        bool autoSave = false;  ///< Rewrite the file after every message (the cost grows with the log).
    };

    struct Entry {
        std::string message;
        engine::LogKind kind;
        std::chrono::system_clock::time_point time;  ///< Shown as local time.
    };

    /// `dataFolder` is where the file goes (the folders' Data()).
    LoggerService(engine::Engine& engine, std::filesystem::path dataFolder, Settings settings,
                  std::string name = "LoggerService");
    ~LoggerService() override;

    /// Starts listening to the log; messages before this are not recorded.
    engine::Task<> InitializeAsync() override;

    /// Records one message; with a stack trace, a message other than plain information also gets a
    /// red "Stack: ..." entry. The engine's log has no stack traces, so its messages come with none.
    void HandleLog(std::string_view logString, std::string_view stackTrace, engine::LogKind kind);

    /// "[HH:MM:SS] message\n" for every entry.
    [[nodiscard]] const std::string& GetTextLog() const { return textLog; }
    /// The whole page. Messages are escaped; only their well-formed colour tags become colours.
    [[nodiscard]] std::string GetHtmlLog() const;
    [[nodiscard]] const std::vector<Entry>& Logs() const { return logs; }
    /// log.txt or log.html in the data folder.
    [[nodiscard]] std::filesystem::path FilePath() const;

    /// `message` as HTML: text escaped, each well-formed <color=#hex> or <color=name> a <font> tag, a
    /// </color> without an opening escaped, and tags left open closed at the end.
    [[nodiscard]] static std::string MessageToHtml(std::string_view message);

private:
    void Append(std::string message, engine::LogKind kind);
    void Save();

    engine::Engine& engine;
    std::filesystem::path dataFolder;
    Settings settings;
    std::vector<Entry> logs;
    std::string textLog;  ///< Rendered as entries arrive: the file is rewritten after every message.
    std::string htmlBody;
    int listener = 0;
    bool lastSaveFailed = false;
};

}  // namespace Brindle
