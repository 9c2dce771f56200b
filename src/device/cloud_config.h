#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/json.h"
#include "engine/core/signal.h"
#include "engine/tasks/task.h"

namespace device {

/// The platform's cloud services as the game's remote configuration uses them: the services' start-up,
/// anonymous sign-in, and fetching a configuration for this player and this build. A phone supplies
/// its vendor's; the desktop reads a file (DesktopCloudConfig). Every awaitable throws (a
/// std::exception naming the reason) when it fails; awaited steps resume on the main thread.
class CloudConfig {
public:
    enum class State { Uninitialized, Initializing, Initialized };

    /// Key and value pairs sent with a fetch ("appVersion": "1.4.0").
    using Attributes = std::map<std::string, std::string>;

    virtual ~CloudConfig() = default;

    // --- the services ---------------------------------------------------------------------------------
    [[nodiscard]] virtual State GetState() const = 0;
    /// After it completes, sign-in and fetching can be used.
    virtual engine::Task<> InitializeAsync() = 0;

    // --- authentication -------------------------------------------------------------------------------
    [[nodiscard]] virtual bool IsSignedIn() const = 0;
    [[nodiscard]] virtual std::string ProfileName() const = 0;
    /// Raises SignedIn when it succeeds.
    virtual engine::Task<> SignInAnonymouslyAsync() = 0;
    engine::Signal<> SignedIn;
    engine::Signal<> SignedOut;

    // --- remote configuration -------------------------------------------------------------------------
    /// Fetches the configuration; once one is delivered, AppConfig() holds it and FetchCompleted is
    /// raised (before the task completes).
    virtual engine::Task<> FetchConfigsAsync(const Attributes& userAttributes,
                                             const Attributes& appAttributes) = 0;
    /// The last delivered configuration: a JSON object of key and value; an empty object before any.
    [[nodiscard]] virtual std::shared_ptr<const engine::Json> AppConfig() const = 0;
    engine::Signal<> FetchCompleted;
};

}  // namespace device
