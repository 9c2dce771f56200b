#pragma once

#include <fmt/format.h>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogKind { Info, Warning, Error, Exception };

/// The engine's log. Messages may carry rich-text tags (<color=red>, <color=#ff8800>, <b>, <i>); on a
/// terminal they become its colours, elsewhere they are dropped. Every message also goes to the
/// listeners, tags and all.
///
/// One Log belongs to each running Engine; the static entry points write to the newest live one, or
/// straight to stderr when there is none (in a test that starts no engine).
class Log {
public:
    using Listener = std::function<void(LogKind, std::string_view message)>;

    Log();
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    /// Adds a listener; returns an id for RemoveListener. Listeners may add or remove listeners.
    int AddListener(Listener listener);
    void RemoveListener(int id);

    /// Writes to stderr only at this kind and above (Info by default). Listeners hear everything.
    void SetEchoLevel(LogKind kind) { echoLevel = kind; }

    void Write(LogKind kind, std::string_view message);
    [[nodiscard]] std::uint64_t Count(LogKind kind) const { return counts[static_cast<int>(kind)]; }

    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Emit(LogKind::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Emit(LogKind::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Emit(LogKind::Error, fmt::format(f, std::forward<A>(a)...));
    }
    /// Logs the exception in flight (or `error`) as thrown from `where` ("Update of Coin", a routine name).
    static void Exception(std::string_view where, const std::exception_ptr& error = std::current_exception());

    static void Emit(LogKind kind, std::string_view message);

    /// The message without rich-text tags.
    static std::string StripTags(std::string_view message);
    /// The message with its colour tags as ANSI terminal colours.
    static std::string TagsToAnsi(std::string_view message);

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners;
    int nextId = 1;
    LogKind echoLevel = LogKind::Info;
    std::uint64_t counts[4] = {};
    bool writing = false;
    Log* previous = nullptr;
};

}  // namespace engine
