#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/types.h>

#include "device/video.h"
#include "device/web_view.h"

namespace device {

class PluginLibrary;

/// Web pages through the web view plugin (liblumiro-web-view.so beside the program), loaded on the
/// first Create. When it cannot be loaded, the first Create logs why, once, and every Create answers
/// null: the game goes on without pages. Pages may read files below `pageFolder` only and make no
/// connection. Ending this object ends the plugin's views first; the plugin stays loaded until the
/// process ends (a browser engine cannot be unloaded safely).
class DesktopWebViews final : public WebViews {
public:
    struct Settings {
        std::filesystem::path pluginFolder;   ///< Empty: the program's folder.
        std::filesystem::path pageFolder;     ///< The only folder pages may read.
        std::filesystem::path storageFolder;  ///< The plugin's own writable folder.
    };

    explicit DesktopWebViews(Settings settings);
    ~DesktopWebViews() override;

    std::unique_ptr<WebPage> Create(int width, int height, WebPage::Events events,
                                    std::string* error) override;

    /// Whether the plugin has been loaded (after a successful Create).
    [[nodiscard]] bool Loaded() const;
    /// The page processes that this process started and that still run.
    [[nodiscard]] static std::vector<pid_t> PageProcesses();

private:
    Settings settings;
    std::shared_ptr<PluginLibrary> plugin;
    bool tried = false;
};

/// Videos through the video plugin (liblumiro-video.so beside the program), loaded on the first Open;
/// without it, the first Open logs why, once, and every Open answers null.
class DesktopVideos final : public Videos {
public:
    explicit DesktopVideos(std::filesystem::path pluginFolder = {});
    ~DesktopVideos() override;

    std::unique_ptr<Video> Open(const std::filesystem::path& file, std::string* error) override;

private:
    std::filesystem::path pluginFolder;
    std::shared_ptr<PluginLibrary> plugin;
    bool tried = false;
};

/// The desktop has no store: no promoted app counts as installed.
class DesktopPackages final : public Packages {
public:
    [[nodiscard]] bool IsInstalled(const std::string&) override { return false; }
};

}  // namespace device
