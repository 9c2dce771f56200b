/*
 * Replaces the phone's plugin with local answers and a log file. SendEvent does the main work: it
 * builds one JSON line, moves a full log aside, then opens, appends and closes the file for each
 * event, so no handle is held between calls. Init draws the session identifier; before it,
 * GetSessionId gives an empty text.
 */
#include "device/desktop/desktop_native_plugin.h"

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <system_error>

#include "device/desktop/random_identifier.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/file_io.h"

namespace device {

DesktopNativePlugin::DesktopNativePlugin(Settings s) : settings(std::move(s)) {
    startTimestamp = settings.applicationStartTimestamp;
    if (startTimestamp == 0)
        startTimestamp = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
}

void DesktopNativePlugin::Init(std::string_view, std::string_view) {
    sessionId = RandomIdentifier();
}

std::filesystem::path DesktopNativePlugin::LogFile() const {
    // An empty path means logging is off; SendEvent checks for it before doing any work.
    if (settings.dataFolder.empty()) return {};
    return settings.dataFolder / LogFileName;
}

void DesktopNativePlugin::SendEvent(std::string_view eventName, std::string_view recordJson,
                                    std::string_view fps) {
    std::filesystem::path file = LogFile();
    if (file.empty()) return;
    engine::Json line = engine::Json::object();
    line["name"] = std::string(eventName);
    // A record that does not parse is kept as a plain string, so the event is not lost and the
    // line stays valid JSON.
    if (auto record = engine::ParseJson(recordJson))
        line["record"] = std::move(*record);
    else
        line["record"] = std::string(recordJson);
    line["fps"] = std::string(fps);
    std::string text = engine::DumpJson(line) + "\n";

    std::error_code error;
    auto size = std::filesystem::file_size(file, error);
    // With a limit of 1000 bytes, a file of 950 and a line of 80 make 1030, so the file is moved
    // aside first. A missing file sets error and skips this. An empty file is never moved, so a
    // line longer than the limit is still written.
    if (!error && size + text.size() > settings.maxLogBytes && size > 0) {
        std::filesystem::path old = file;
        // += extends the file name itself, giving "analytics.jsonl.1"; / would add a path
        // component.
        old += ".1";
        // A failed rename is not reported; the line then goes to the end of the current file.
        std::filesystem::rename(file, old, error);
    }
    (void)engine::CreateFolder(settings.dataFolder);
    std::FILE* out = std::fopen(file.c_str(), "ab");
    bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size();
    // fwrite may only fill a buffer, so a full disk can show up first when fclose flushes it.
    if (out && std::fclose(out) != 0) written = false;
    if (!written && !warnedAboutLog) {
        // Once: a full disk must not fill the game's log as well.
        warnedAboutLog = true;
        engine::Log::Warning("analytics: cannot append to {}; events are dropped", file.string());
    }
}

void DesktopNativePlugin::ShowRatePopup() {
    engine::Log::Info("The desktop has no store rating dialog.");
}

void DesktopNativePlugin::ShowGoogleCMPPopup() {
    // Nothing is sent anywhere from the desktop, so there is nothing to consent to.
    if (messageHandler) messageHandler("GooleCMPCallback", "Done");
}

void DesktopNativePlugin::CrashlyticsCustomKey(std::string_view key, std::string_view value) {
    // Setting a key again replaces its value.
    crashKeys.insert_or_assign(std::string(key), std::string(value));
}

}  // namespace device
