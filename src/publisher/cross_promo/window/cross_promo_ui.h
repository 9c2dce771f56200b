#pragma once

#include <filesystem>
#include <string>

#include "engine/core/lifetime.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"

namespace device {
class Videos;
}
namespace engine {
class UiElement;
class Label;
}  // namespace engine

namespace Korrin::VantorelExternals::CrossPromo {

class OfferWindow;
class VideoSurface;

/// The packaged creatives of the window: the folder "CrossPromo" of the read-only assets.
class CrossPromoFileManager {
public:
    [[nodiscard]] static std::filesystem::path GetStreamingAssetsAssetPath(
        const std::filesystem::path& assetFolder, const std::string& fileName);
};

/// Makes the current app's creatives ready on each request: checks them (a missing picture is logged
/// and hidden at show time), waits a frame and reports the window ready.
class CrossPromoResourcesSetter final : public engine::Component {
public:
    explicit CrossPromoResourcesSetter(std::filesystem::path assetFolder)
        : assetFolder(std::move(assetFolder)) {}

protected:
    void OnCreate() override;

private:
    engine::Task<> Load();
    std::filesystem::path assetFolder;
};

/// The cross-promotion window: answers the events of CrossPromoEvents with its offer window, filled
/// with the current app (title, description, logo, icon, video) and the remote record's reward and
/// delays. It decides nothing about when it is shown.
class CrossPromoUI final : public engine::Component {
public:
    CrossPromoUI(OfferWindow& window, std::filesystem::path assetFolder)
        : window(window), assetFolder(std::move(assetFolder)) {}

    /// Makes the window under `parent` (kept across scene changes with it).
    static CrossPromoUI& Build(engine::Object& parent, const std::filesystem::path& assetFolder,
                               const std::filesystem::path& artFolder, device::Videos& videos);

    void Show(float delay);
    void Hide();
    [[nodiscard]] OfferWindow& Window() const { return window; }

protected:
    void OnCreate() override;

private:
    engine::Task<> HideNextFrame();
    OfferWindow& window;
    std::filesystem::path assetFolder;
};

/// The small in-menu tile of the promoted app: its short title and its video; a tap opens the window
/// at once. A screen carries it (CrossPromoWindowed::Build); it follows the manager through the events.
class CrossPromoWindowed final : public engine::Component {
public:
    explicit CrossPromoWindowed(std::filesystem::path assetFolder) : assetFolder(std::move(assetFolder)) {}

    /// A tile of 420 x 300 reference units under `parent`, named "CrossPromoTile".
    static CrossPromoWindowed& Build(engine::UiElement& parent, const std::filesystem::path& assetFolder,
                                     device::Videos& videos);

    void Refresh();
    void SetTitle();
    void SetVideo();
    void ShowContent();
    void HideContent();
    void OnPlayNowButtonClicked();

    engine::Handle<engine::Object> content;
    VideoSurface* videoPlayer = nullptr;
    engine::Label* videoTitle = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> WaitAndRefresh();
    std::filesystem::path assetFolder;
    engine::LifeToken subscriptions;
};

}  // namespace Korrin::VantorelExternals::CrossPromo
