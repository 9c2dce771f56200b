/*
 * Answers the game's questions about the device on a desktop and opens web addresses through an
 * external program. The configured or environment locale feeds both language methods, and the
 * device identifier is kept in a file between runs. OpenUrl checks an address, records it, notes
 * the time and starts the handler; once Attach has connected the engine, CheckLeft runs on each
 * tick and plays a leave and return if no pause followed. Started processes stay in handlers until
 * ReapHandlers collects them.
 */
#include "device/desktop/desktop_platform.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "device/desktop/random_identifier.h"
#include "engine/core/guid.h"
#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "engine/storage/file_io.h"

// POSIX leaves this declaration to the program. It is passed to posix_spawnp so that the handler
// inherits the game's environment.
extern char** environ;

namespace device {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned parameter matters: passing a negative char to tolower is undefined, and bytes
    // of non-ASCII text can be negative.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The configured locale wins; otherwise the variables are tried in the POSIX order of precedence
// for messages. A variable that is set but empty counts as unset.
std::string LocaleName(const std::string& configured) {
    if (!configured.empty()) return configured;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return {};
}

/// "fr_FR.UTF-8" -> "fr"; "C" and "POSIX" name no language.
std::string LanguageCode(std::string_view locale) {
    // Without a separator, end is npos and the whole text is taken, so "en" stays "en". "C.UTF-8"
    // is cut to "c" and gives an empty code.
    size_t end = locale.find_first_of("_.@-");
    std::string code = Lower(locale.substr(0, end));
    if (code == "c" || code == "posix") return {};
    return code;
}

}  // namespace

DesktopPlatform::DesktopPlatform(Settings s) : settings(std::move(s)) {}

DesktopPlatform::~DesktopPlatform() {
    // This does not wait: a handler that is still running keeps running after the platform is
    // gone.
    ReapHandlers();
}

std::string DesktopPlatform::OperatingSystem() {
    utsname names{};
    if (uname(&names) != 0) return "Linux";
    return std::string(names.sysname) + " " + names.release;
}

std::string DesktopPlatform::DeviceModel() {
    utsname names{};
    if (uname(&names) != 0) return "Desktop";
    return std::string("Desktop ") + names.machine;
}

// Looks in memory, then in the file, and only then draws a new identifier, so repeated calls in
// one run agree. A file whose content is not a valid identifier is overwritten with the new one.
std::string DesktopPlatform::DeviceUniqueIdentifier() {
    if (!deviceId.empty()) return deviceId;
    std::filesystem::path file;
    if (!settings.dataFolder.empty()) {
        file = settings.dataFolder / DeviceIdFileName;
        if (auto text = engine::ReadFile(file)) {
            std::string stored = *text;
            // Strips the line break that this method writes after the identifier, so that the bare
            // text is checked and returned.
            while (!stored.empty() && std::isspace(static_cast<unsigned char>(stored.back())))
                stored.pop_back();
            if (engine::Guid::IsValid(stored)) return deviceId = stored;
        }
    }
    deviceId = RandomIdentifier();
    if (!file.empty()) {
        if (auto written = engine::WriteFileAtomically(file, deviceId + "\n"); !written)
            engine::Log::Warning("device: {}; the identifier lasts this run only", written.Error());
    }
    return deviceId;
}

std::string DesktopPlatform::LanguageName(std::string_view locale) {
    struct Entry {
        const char* code;
        const char* name;
    };
    // Hindi is missing on purpose: the system reports it through the locale only.
    static constexpr Entry names[] = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
        {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
        {"he", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
        {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},
        {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},
        {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},
        {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"},
        {"sk", "Slovak"},        {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
        {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
    };
    std::string code = LanguageCode(locale);
    // Chinese needs the region or script as well as the code: "zh_TW.UTF-8" contains "_tw" and
    // gives ChineseTraditional, "zh_CN" gives ChineseSimplified, and a bare "zh" gives Chinese.
    if (code == "zh") {
        std::string lower = Lower(locale);
        if (lower.find("_tw") != std::string::npos || lower.find("_hk") != std::string::npos ||
            lower.find("hant") != std::string::npos)
            return "ChineseTraditional";
        if (lower.find("_cn") != std::string::npos || lower.find("_sg") != std::string::npos ||
            lower.find("hans") != std::string::npos)
            return "ChineseSimplified";
        return "Chinese";
    }
    for (const auto& entry : names)
        if (code == entry.code) return entry.name;
    // An unlisted or empty code gives an empty name, not an error.
    return {};
}

std::string DesktopPlatform::SystemLanguage() {
    return LanguageName(LocaleName(settings.locale));
}

// Returns the code, such as "fr", not the name. It throws where SystemLanguage would return an
// empty text, which includes the locales "C" and "POSIX" because they yield no code.
std::string DesktopPlatform::DefaultLocaleLanguage() {
    std::string code = LanguageCode(LocaleName(settings.locale));
    if (code.empty()) throw std::runtime_error("no locale is set (LC_ALL, LC_MESSAGES and LANG are empty)");
    return code;
}

// Returns the reason for refusing an address, or an empty text when it may be opened. The scheme
// is compared in lower case, so "HTTPS:" passes, while "file:" is refused.
std::string DesktopPlatform::RefuseUrl(std::string_view url) {
    size_t colon = url.find(':');
    std::string scheme = colon == std::string_view::npos ? std::string() : Lower(url.substr(0, colon));
    if (scheme != "http" && scheme != "https" && scheme != "market")
        return "only http, https and market addresses are opened";
    // An address without a colon has an empty scheme and was refused above, so colon is a real
    // position here. For "https:" it is 5 and the size is 6, so the address counts as empty.
    if (url.size() <= colon + 1) return "the address is empty after its scheme";
    // Read as unsigned, the bytes of UTF-8 letters are 0x80 or higher and pass; as signed chars
    // they would be negative and be refused.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return "the address holds a blank or a control character";
    return {};
}

bool DesktopPlatform::OpenUrl(std::string_view url) {
    // Collecting finished handlers at each call keeps ended processes from piling up.
    ReapHandlers();
    std::string address(url);
    if (std::string refusal = RefuseUrl(address); !refusal.empty()) {
        engine::Log::Warning("device: not opening \"{}\": {}", address, refusal);
        return false;
    }
    // Recorded before the handler starts, so the list also holds addresses whose handler could not
    // be started.
    opened.push_back(address);
    // Starts the wait that CheckLeft watches. It also runs when addresses are only recorded, so a
    // feature waiting for the player's return gets one in that mode too.
    if (engine) openedAt = engine->GetTime().Realtime();
    if (!settings.openAddresses) {
        engine::Log::Info("device: opening {} (recorded only)", address);
        return true;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The handler's chatter stays out of the game's terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = settings.opener;
    // The address is passed as one argument with no shell between, so characters such as & or ;
    // keep no special meaning. The arguments must be mutable, hence the local string copies.
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so rc, not errno, goes to strerror.
    if (rc != 0) {
        engine::Log::Warning("device: cannot start {} to open {}: {}", program, address, std::strerror(rc));
        return false;
    }
    handlers.push_back(pid);
    return true;
}

void DesktopPlatform::Attach(engine::Engine& e) {
    engine = &e;
    ticked = e.Ticked.Connect([this] { CheckLeft(); });
    paused = e.Paused.Connect([this](bool isPaused) {
        // A real pause means the game was left, so the simulated one is called off; -1 stands for
        // no address being waited on.
        if (isPaused) openedAt = -1.0;
    });
}

void DesktopPlatform::CheckLeft() {
    if (openedAt < 0.0 || !engine) return;
    // With openedAt at 10 and a leaveTimeout of 2, the first tick at 12 or later goes on.
    if (engine->GetTime().Realtime() - openedAt < settings.leaveTimeout) return;
    // Cleared before the pause, so one opened address causes at most one simulated round and later
    // ticks return early.
    openedAt = -1.0;
    // The handler opened nothing in front of the game (or nothing at all): the feature that waits for
    // the return must not stay frozen.
    engine->SetPaused(true);
    // Resuming straight after the pause gives listeners the same pair of changes as a player who
    // left and came back.
    engine->SetPaused(false);
}

void DesktopPlatform::ReapHandlers() {
    std::erase_if(handlers, [](pid_t pid) {
        int status = 0;
        // WNOHANG makes waitpid return 0 at once for a child that is still running, and that one
        // stays in the list. The child's own pid means it has ended and is now collected; ECHILD
        // means there is no such child left to wait for, so the entry is dropped too.
        pid_t done = waitpid(pid, &status, WNOHANG);
        return done == pid || (done < 0 && errno == ECHILD);
    });
}

}  // namespace device
