/*
 * Serves the remote configuration from a local file behind the awaitable interface. The steps
 * depend on each other: InitializeAsync, then SignInAnonymouslyAsync, then FetchConfigsAsync, and
 * the last two throw std::logic_error when the step before them is missing. None of the three
 * coroutines waits for anything.
 */
#include "device/desktop/desktop_cloud_config.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/storage/file_io.h"

namespace device {

DesktopCloudConfig::DesktopCloudConfig(Settings s)
    : settings(std::move(s)), config(std::make_shared<engine::Json>(engine::Json::object())) {}

DesktopCloudConfig::~DesktopCloudConfig() = default;

engine::Task<> DesktopCloudConfig::InitializeAsync() {
    state = State::Initialized;
    co_return;
}

engine::Task<> DesktopCloudConfig::SignInAnonymouslyAsync() {
    if (state != State::Initialized)
        throw std::logic_error("the cloud services are not initialised: await InitializeAsync first");
    // Signing in again succeeds without raising SignedIn a second time.
    if (!signedIn) {
        signedIn = true;
        SignedIn.Raise();
    }
    co_return;
}

engine::Task<> DesktopCloudConfig::FetchConfigsAsync(const Attributes&, const Attributes&) {
    if (!signedIn) throw std::logic_error("not signed in: await SignInAnonymouslyAsync first");
    auto read = engine::ReadFile(settings.file);
    // A missing file is no error and leaves the empty object below as the result; another read
    // failure, such as denied access, fails the fetch.
    if (!read.Ok() && read.Code() != std::errc::no_such_file_or_directory)
        throw std::runtime_error(read.Error());
    auto fetched = std::make_shared<engine::Json>(engine::Json::object());
    if (read.Ok()) {
        engine::JsonError error;
        auto parsed = engine::ParseJson(*read, &error);
        if (!parsed) throw std::runtime_error(settings.file.string() + ": " + error.Describe());
        if (!parsed->is_object())
            throw std::runtime_error(settings.file.string() +
                                     ": the configuration must be a JSON object of keys, not " +
                                     std::string(engine::JsonTypeName(*parsed)));
        *fetched = std::move(*parsed);
    }
    // Reached only when reading and parsing went well, so a failed fetch keeps the previous
    // configuration. The pointer is replaced before the signal, so listeners see the new values,
    // while holders of the earlier object keep it unchanged.
    config = std::move(fetched);
    FetchCompleted.Raise();
    co_return;
}

}  // namespace device
