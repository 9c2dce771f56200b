/*
 * Maps a file name to the same relative place under the asset folder and the cache folder, and
 * copies from the first to the second within the call. LoadResource leaves the work to Hold, which
 * refuses a name that could leave the folder before a path is built from it, and reads the whole
 * source before it writes.
 */
#include "publisher/cross_promo/ads/cross_promo_ads_resource_loader.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"
#include "publisher/cross_promo/ads/cross_promo_ads_data.h"

namespace Korrin::VantorelExternals::CrossPromoAds {

namespace fs = std::filesystem;

CrossPromoAdsResourceLoader::CrossPromoAdsResourceLoader(fs::path asset, fs::path cache)
    : assetFolder(std::move(asset)), cacheFolder(std::move(cache)) {}

bool CrossPromoAdsResourceLoader::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the set; read as a C string, the set would end after
    // the backslash.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

fs::path CrossPromoAdsResourceLoader::GetAssetPath(const fs::path& folder, std::string_view fileName) {
    return folder / CrossPromoAdsConstants::Path::MAIN_DIRECTORY / fs::path(std::string(fileName));
}

fs::path CrossPromoAdsResourceLoader::SourcePath(std::string_view fileName) const {
    return GetAssetPath(assetFolder, fileName);
}

fs::path CrossPromoAdsResourceLoader::DestinationPath(std::string_view fileName) const {
    return GetAssetPath(cacheFolder, fileName);
}

bool CrossPromoAdsResourceLoader::LoadResource(std::string_view name, bool useCache,
                                               const std::function<void()>& callback) {
    const bool held = Hold(name, useCache);
    // Runs after a failed copy too, so the return value alone tells the caller whether the file is
    // there.
    if (callback) callback();
    return held;
}

bool CrossPromoAdsResourceLoader::Hold(std::string_view name, bool useCache) const {
    if (!IsPlainName(name)) {
        engine::Log::Warning("[CrossPromoAds] \"{}\" is not a file of the ads' folder; nothing copied", name);
        return false;
    }
    const fs::path destination = DestinationPath(name);
    std::error_code error;
    // Checks presence, not content: a cached file that differs from the packaged one still counts.
    // With `useCache` false the copy is made again. A check that fails with an error reads as "not
    // there" and goes on to the copy.
    if (useCache && fs::is_regular_file(destination, error)) return true;
    auto bytes = engine::ReadFile(SourcePath(name));
    if (!bytes) {
        // Nothing is written: a failed read must not stand in the cache for the file.
        engine::Log::Warning("[CrossPromoAds] cannot read {}: {}", SourcePath(name).string(), bytes.Error());
        return false;
    }
    auto written = engine::WriteFileAtomically(destination, *bytes, engine::FileSync::RenameOnly);
    if (!written) {
        engine::Log::Warning("[CrossPromoAds] cannot copy {} into the cache: {}", std::string(name),
                             written.Error());
        return false;
    }
    return true;
}

}  // namespace Korrin::VantorelExternals::CrossPromoAds
