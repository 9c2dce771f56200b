/*
 * Turns logged exceptions into "unity_exception" events. Register adds a log listener that feeds
 * LogCallback, which trims each report, queues it unless an equal one is waiting, and sends the
 * whole queue when the interval has passed. There is no timer: a queued report waits for a later
 * exception to trigger the sending.
 */
#include "publisher/core/vantorel_debug.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/host/engine.h"
#include "publisher/core/json_text.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_manager.h"

namespace VantorelSpace {

std::string VantorelExceptionRecord::ToJson() const {
    return fmt::format("{{\"scene\":{},\"exception\":{},\"stackTrace\":{}}}", QuoteForJson(scene),
                       QuoteForJson(exception), QuoteForJson(stackTrace));
}

VantorelDebug::~VantorelDebug() {
    Unregister();
}

void VantorelDebug::Register() {
    // Zero means not registered. The check keeps a second call from adding a listener that
    // Unregister could no longer remove.
    if (listener) return;
    listener = kit.GetEngine().GetLog().AddListener([this](engine::LogKind kind, std::string_view message) {
        LogCallback(message, "", kind == engine::LogKind::Exception);
    });
}

void VantorelDebug::Unregister() {
    if (!listener) return;
    kit.GetEngine().GetLog().RemoveListener(listener);
    listener = 0;
}

void VantorelDebug::LogCallback(std::string_view condition, std::string_view stackTrace, bool isException) {
    // While a batch is going out, new exceptions are dropped; otherwise one logged by the sending
    // itself would enter this method again.
    if (!isException || sending) return;
    engine::Engine& engine = kit.GetEngine();
    VantorelExceptionRecord record{engine.GetWorld().ActiveScene().Name(), std::string(condition),
                                   std::string(stackTrace)};
    std::size_t sceneLength = CharacterCount(record.scene);
    std::size_t conditionLength = CharacterCount(record.exception);
    std::size_t traceLength = CharacterCount(record.stackTrace);
    if (sceneLength + conditionLength + traceLength > MaxLength) {
        // Signed, because a scene name beyond the limit makes it negative. With a scene of 10 and
        // an exception of 8000 characters, the budget is 8990 and the trace keeps 990. With an
        // exception of 9500, the exception is cut to 8990 and the trace is dropped.
        long budget = static_cast<long>(MaxLength) - static_cast<long>(sceneLength);
        if (budget - static_cast<long>(conditionLength) <= 0) {
            record.exception =
                CutAtCharacter(record.exception, static_cast<std::size_t>(std::max(budget, 0L)));
            record.stackTrace.clear();
        } else {
            record.stackTrace =
                CutAtCharacter(record.stackTrace, static_cast<std::size_t>(budget) - conditionLength);
        }
    }
    // Compared after the cut, and only with reports still waiting.
    if (std::find(pending.begin(), pending.end(), record) == pending.end())
        pending.push_back(std::move(record));

    double now = engine.GetTime().Realtime();
    if (now - lastSent <= SendInterval) return;
    // Set before the sending, so a batch that fails also starts a new interval. The exchange
    // empties the queue first, hence a failed report is not tried again.
    lastSent = now;
    sending = true;
    for (const VantorelExceptionRecord& r : std::exchange(pending, {})) {
        try {
            kit.Manager().SendCustomEvent("unity_exception", kit.Manager().StoredLevel(),
                                          kit.Manager().StoredStage(), r.ToJson());
        } catch (const std::exception& e) {
            engine::Log::Warning("[Vantorel] sending an exception report failed: {}", e.what());
        }
    }
    sending = false;
}

}  // namespace VantorelSpace
