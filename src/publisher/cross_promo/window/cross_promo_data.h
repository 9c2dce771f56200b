#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korrin::VantorelExternals::CrossPromo {

/// The cross-promotion window's remote record (the JSON text RemoteGameConfig::CrossPromoData): keys
/// are the field names; a missing key leaves 0 or false. No text, or an empty one, is no record: the
/// window stays off.
struct CrossPromoData {
    bool enabled = false;
    float showCloseButtonAfterTime = 0.f;  ///< Real seconds after the window appeared.
    int showAfterLevel = 0;
    float delayBetweenShows = 0.f;  ///< Game seconds between two shows when pacing is by time.
    bool showAfterGameStart = false;
    float delayAfterStart = 0.f;  ///< Game seconds from the creatives being ready to the start-up show.
    float delayBeforeShow = 0.f;  ///< Real seconds from a delayed show request to the window.
    bool controlByLevel = false;
    int showLevelStep = 0;  ///< With controlByLevel; 0 counts as 1.
    int reward = 0;         ///< Gems for installing a promoted app.
    bool windowedEnabled = false;
    int showWindowedAfterLevel = 0;

    /// Nothing when the text is empty; nothing with the reason in `error` when it is not a record.
    [[nodiscard]] static std::optional<CrossPromoData> FromJson(std::string_view text, std::string* error);
};

/// One promoted app. Its creatives are creativeName + "_icon.png", "_logo.png" and "_video.mp4" in the
/// packaged folder "CrossPromo".
struct CrossPromoItem {
    std::string packageName;  ///< The app's identity everywhere.
    std::string title, description, creativeName;
    std::string androidPromotedUrl, iosPromotedUrl;
    std::string PromotedUrl;  ///< The link opened: built at start-up.
};

struct CrossPromoItemsDatabase {
    std::vector<CrossPromoItem> items;
    /// Reads {"items": [...]}; throws std::runtime_error naming the file and the place.
    static CrossPromoItemsDatabase Load(const std::filesystem::path& file);
};

struct CrossPromoAttribution {
    std::string packageName;
    bool clicked = false;
    bool rewardReceived = false;
};

struct CrossPromoSaveData {
    std::vector<CrossPromoAttribution> attributions;

    /// {"attributions":[{"packageName":"...","clicked":true,"rewardReceived":false}]}, no white space.
    [[nodiscard]] std::string ToJson() const;
    [[nodiscard]] static std::optional<CrossPromoSaveData> FromJson(std::string_view text);
};

/// The save file "CrossPromoSaveData.json" in the data folder.
class CrossPromoSaveLoadSystem {
public:
    explicit CrossPromoSaveLoadSystem(const std::filesystem::path& dataFolder);
    /// A new empty record when there is no file; nothing (logged) when it cannot be read or parsed, or
    /// when it is empty.
    [[nodiscard]] std::optional<CrossPromoSaveData> LoadData() const;
    /// Rewrites the file whole; a failure is logged and the run goes on.
    void SaveData(const CrossPromoSaveData& data) const;
    [[nodiscard]] const std::filesystem::path& Path() const { return crossPromotionSaveDataPath; }

private:
    std::filesystem::path crossPromotionSaveDataPath;
};

}  // namespace Korrin::VantorelExternals::CrossPromo
