#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VantorelSpace {

class VantorelKit;

/// One exception report.
struct VantorelExceptionRecord {
    std::string scene, exception, stackTrace;
    [[nodiscard]] std::string ToJson() const;
    friend bool operator==(const VantorelExceptionRecord&, const VantorelExceptionRecord&) = default;
};

/// Exception reports: the engine's logged exceptions (and the facade's LogException) become the custom
/// event "unity_exception", at most one batch every 5 s of real time, each distinct report once.
class VantorelDebug {
public:
    static constexpr std::size_t MaxLength = 9000;  ///< Characters of scene, exception and stack trace.
    static constexpr double SendInterval = 5.0;     ///< Seconds of real time between batches.

    explicit VantorelDebug(VantorelKit& kit) : kit(kit) {}
    ~VantorelDebug();

    /// Listens to the engine's log (while the manager's component is enabled).
    void Register();
    void Unregister();
    /// `isException` false ignores the message, as for every log kind but exceptions.
    void LogCallback(std::string_view condition, std::string_view stackTrace, bool isException);

    [[nodiscard]] const std::vector<VantorelExceptionRecord>& Pending() const { return pending; }

private:
    VantorelKit& kit;
    std::vector<VantorelExceptionRecord> pending;
    double lastSent = 0.0;
    int listener = 0;
    bool sending = false;
};

}  // namespace VantorelSpace
