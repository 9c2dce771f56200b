#pragma once

#include "engine/net/http_request.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace VantorelSpace {

class VantorelKit;

/// The configuration server's clock: GET {configServer}/info with the app token, answered with
/// {"ts_int": UNIX_SECONDS}. Without a configured server nothing is asked and the answer is -1.
class VantorelServerManager {
public:
    explicit VantorelServerManager(VantorelKit& kit) : kit(kit) {}

    /// Blocks the caller until the server answers or the time-out (3 s) passes; -1 when no answer was read.
    [[nodiscard]] int GetServerTime();
    /// The same question without blocking a frame: the awaiting routine resumes with the answer.
    engine::Task<int> GetServerTimeAsync(engine::CancellationToken cancel = {});

    /// Reads an answer: its "ts_int" for a status 200 with a readable body, else -1.
    [[nodiscard]] static int ReadAnswer(const engine::HttpResponse& response);

private:
    [[nodiscard]] engine::HttpRequest Request() const;
    VantorelKit& kit;
};

}  // namespace VantorelSpace
