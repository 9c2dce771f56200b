#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace VantorelSpace {

/// The publisher kit's settings of one build. The app fills them from the game's settings file
/// (FromSettingsJson) and adds what the build knows (version, assets). With no configServer the kit
/// makes no request at all and runs on its cached or built-in document.
struct VantorelSettings {
    std::string gameId;    ///< The publisher's id of the game: 26 letters and digits. Names the document.
    std::string appToken;  ///< The kit's app token (a UUID); sent as Bearer authorisation, never logged.
    /// Base address of the configuration server ("https://config.example.com"); empty: no requests.
    std::string configServer;
    std::string appVersion = "0.0.0";  ///< The application's version, as the store knows it.
    std::string bundleId = "lumiro";   ///< The application's identifier (package name).
    std::string mediationSdkKey;       ///< The ad mediation SDK's key.
    std::string termsOfUseUrl;         ///< The consent popup's links when the document has none.
    std::string privacyPolicyUrl;
    /// The document that ships with the game, applied when no device copy exists; empty for none.
    std::filesystem::path builtInDocument;

    double requestTimeoutSeconds = 5.0;       ///< Each configuration request.
    double nativeWaitTimeoutSeconds = 10.0;   ///< The consent and advertising-identifier waits.
    double serverTimeTimeoutSeconds = 3.0;    ///< The server-time request.
    std::size_t maxDocumentBytes = 2u << 20;  ///< A larger answer fails (an endless answer ends here).

    /// Reads "gameId", "appToken", "configServer", "sdkKeys": {"ads"}, "termsOfServiceUrl" and
    /// "privacyPolicyUrl" from the game's merged settings JSON; missing or non-text values stay empty.
    /// Text that is not a JSON object gives the defaults.
    [[nodiscard]] static VantorelSettings FromSettingsJson(std::string_view json);
};

}  // namespace VantorelSpace
