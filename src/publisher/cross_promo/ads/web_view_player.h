#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tasks/task.h"
#include "engine/ui/pointer_event.h"

namespace device {
class WebPage;
class WebViews;
}  // namespace device

namespace Korrin::VantorelExternals::CrossPromoAds {

/// Shows one cached ad page in a web view across the lower part of the screen, hands it the pointer
/// and tells its owner when a page starts loading, when the view closed and what the page sent. The
/// banner and the full-screen player each own one. The view lives on a child object made at the
/// first open ("WebView", an overlay canvas over every screen) and destroyed at the close.
class WebViewPlayer final : public engine::Component {
public:
    struct Settings {
        /// Fraction of the screen's height, from the bottom edge, that the view covers (1: all of it).
        float size = 0.f;
        int sortingOrder = 900;  ///< Canvas order: above every screen of the game.
    };

    WebViewPlayer(device::WebViews& webViews, std::filesystem::path cacheFolder, Settings settings);
    ~WebViewPlayer() override;

    /// Opens `destinationUrl` (a cache-relative address, "/CrossPromoAds/banner.html?banner=a.png").
    /// Makes the view first when there is none; an open view loads the new page in place and keeps its
    /// place on the screen.
    engine::Task<> OpenRoutine(std::string destinationUrl);
    void Open(std::string destinationUrl);
    /// Ends the view (if any) and raises OnClosed, also when none was open.
    void Close();

    [[nodiscard]] bool IsOpen() const { return page != nullptr; }
    /// No web view could be made (the platform has none): the owner stops offering its ads.
    [[nodiscard]] bool Unavailable() const { return unavailable; }
    /// Puts a close button of the game's own over the open view ("WebViewClose"): for a page that never
    /// closes itself. A tap closes the view as the page's exit would.
    void ShowHostCloseButton();
    /// The address a destination loads from: "file://" + the cache folder + the destination, each blank
    /// written "%20" (the cache folder itself is not escaped).
    [[nodiscard]] static std::string FileUrl(const std::filesystem::path& cacheFolder,
                                             std::string_view destination);
    /// The view's top margin in whole pixels: (1 - size) x the screen's height.
    [[nodiscard]] static int TopMargin(float size, int screenHeight);

    engine::Signal<> OnStarted;
    engine::Signal<> OnClosed;
    /// A message of the page other than "form?msg=exit", unchanged.
    engine::Signal<std::string> OnClicked;
    /// The view could not be made, the page could not be loaded or its process ended. The view is
    /// closed (OnClosed follows) when it was open.
    engine::Signal<std::string> OnFailed;

    Settings settings;
    int screenHeight = 0;  ///< Pixels, read once when the player is made.

    /// The current picture on the screen (for tests and screenshots), or null.
    [[nodiscard]] const engine::TextureRef& Picture() const { return texture; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    friend class WebViewSurface;
    void MakeView();
    void OnMessage(const std::string& message);
    void Fail(const std::string& reason);
    void ForwardPointer(int kind, engine::Vec2 screen);

    device::WebViews& webViews;
    std::filesystem::path cacheFolder;
    std::unique_ptr<device::WebPage> page;
    std::unique_ptr<device::WebPage> closing;  ///< Closed during its own event; ended next.
    engine::Handle<engine::Object> view;
    engine::TextureRef texture;
    std::uint64_t shownSerial = 0;
    int pageWidth = 0, pageHeight = 0;
    bool failing = false;
    bool unavailable = false;
};

/// The view's rectangle: hands presses, drags and releases on it to the page.
class WebViewSurface final : public engine::Component,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler,
                             public engine::DragHandler {
public:
    explicit WebViewSurface(WebViewPlayer& player) : player(&player), alive(player.Watch()) {}
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;

private:
    WebViewPlayer* Player() const { return alive.Alive() ? player : nullptr; }
    WebViewPlayer* player;
    engine::LifeWatch alive;
};

}  // namespace Korrin::VantorelExternals::CrossPromoAds
