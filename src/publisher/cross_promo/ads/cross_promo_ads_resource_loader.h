#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Korrin::VantorelExternals::CrossPromoAds {

/// Copies the ads' pages and creatives from the packaged folder "CrossPromoAds" into the same folder
/// of the cache, where the web view may read them. Local files only: the copy is done at once.
class CrossPromoAdsResourceLoader {
public:
    /// `assetFolder` holds the packaged "CrossPromoAds" folder; `cacheFolder` receives the copies.
    CrossPromoAdsResourceLoader(std::filesystem::path assetFolder, std::filesystem::path cacheFolder);

    /// A file name that stays inside its folder: not empty, no "/" or "\\", not "." or "..", no NUL.
    [[nodiscard]] static bool IsPlainName(std::string_view fileName);

    /// `folder` / "CrossPromoAds" / `fileName`.
    [[nodiscard]] static std::filesystem::path GetAssetPath(const std::filesystem::path& folder,
                                                            std::string_view fileName);
    [[nodiscard]] std::filesystem::path SourcePath(std::string_view fileName) const;
    [[nodiscard]] std::filesystem::path DestinationPath(std::string_view fileName) const;
    [[nodiscard]] const std::filesystem::path& CacheFolder() const { return cacheFolder; }

    /// Copies one file unless `useCache` and the cache holds it already; then runs `callback`. A
    /// source that cannot be read is logged and leaves the cache as it was, so a later call tries
    /// again; a name that would leave the folder copies nothing. True when the cache holds the file.
    bool LoadResource(std::string_view resourceName, bool useCache,
                      const std::function<void()>& callback = {});

private:
    /// The copy itself: true when the cache holds the file afterwards.
    [[nodiscard]] bool Hold(std::string_view name, bool useCache) const;

    std::filesystem::path assetFolder;
    std::filesystem::path cacheFolder;
};

}  // namespace Korrin::VantorelExternals::CrossPromoAds
