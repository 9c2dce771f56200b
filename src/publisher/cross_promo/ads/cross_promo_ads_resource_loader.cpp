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

fs::path CrossPromoAdsResourceLoader::PageFolder() const {
    return cacheFolder / CrossPromoAdsConstants::Path::MAIN_DIRECTORY;
}

bool CrossPromoAdsResourceLoader::LoadResource(std::string_view name, bool useCache,
                                               const std::function<void()>& callback) {
    bool held = false;
    if (!IsPlainName(name)) {
        engine::Log::Warning("[CrossPromoAds] \"{}\" is not a file of the ads' folder; nothing copied", name);
    } else {
        const fs::path destination = DestinationPath(name);
        std::error_code error;
        if (useCache && fs::is_regular_file(destination, error)) {
            held = true;
        } else if (auto bytes = engine::ReadFile(SourcePath(name)); !bytes) {
            // Nothing is written: a failed read must not stand in the cache for the file.
            engine::Log::Warning("[CrossPromoAds] cannot read {}: {}", SourcePath(name).string(),
                                 bytes.Error());
        } else if (auto written =
                       engine::WriteFileAtomically(destination, *bytes, engine::FileSync::RenameOnly);
                   !written) {
            engine::Log::Warning("[CrossPromoAds] cannot copy {} into the cache: {}", std::string(name),
                                 written.Error());
        } else {
            held = true;
        }
    }
    if (callback) callback();
    return held;
}

}  // namespace Korrin::VantorelExternals::CrossPromoAds
