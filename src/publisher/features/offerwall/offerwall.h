#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Korrin::VantorelExternals::Offerwall {

/// Offerwall progression events: when the game reports a finished level, the attribution token that
/// the remote game configuration lists for that level ("level:token" texts of
/// RemoteGameConfig::OfferwallProgressionData) is tracked as one attribution event. The kit's
/// LevelComplete reaches it last (VantorelFeatures connects it). No state; main thread only.
class Offerwall {
public:
    Offerwall() = delete;

    /// Looks the level up in the current kit's remote game configuration; sends a non-empty token.
    static void SendProgressionAttributionEvent(int level);
    /// The token of the first entry "level:token" for `level` (possibly empty), "" when no entry
    /// matches, nothing when the list is absent or empty. An entry with more or fewer than one colon,
    /// or whose level part is not a whole number, is skipped.
    [[nodiscard]] static std::optional<std::string> GetEventIdFromLevel(
        int level, const std::optional<std::vector<std::string>>& offerwallLevelTokens);
    /// Tracks one attribution event carrying only the token.
    static void SendAttributionEvent(const std::string& token);
};

}  // namespace Korrin::VantorelExternals::Offerwall
