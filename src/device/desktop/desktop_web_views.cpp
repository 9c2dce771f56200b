/*
 * Loads the web view and video plugins on first use and puts their C function tables behind the
 * game's page and video interfaces. Create and Open each try their library once per object: a
 * missing file, a missing symbol or a different version settles the matter, and later calls answer
 * null without touching the disk again. The resolved entry point is kept untyped in a
 * PluginLibrary and cast to the plugin's getter where it is needed. A page or video holds a shared
 * reference to its library beside the plugin's handle, and its destructor gives that handle back
 * through the same table.
 */
#include "device/desktop/desktop_web_views.h"

#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "device/desktop/plugins/page_processes.h"
#include "device/desktop/plugins/video_plugin_api.h"
#include "device/desktop/plugins/web_view_plugin_api.h"
#include "engine/core/log.h"

namespace device {

/// A loaded plugin. Never unloaded: its libraries keep threads and handlers of their own.
class PluginLibrary {
public:
    static std::shared_ptr<PluginLibrary> Load(const std::filesystem::path& file, const char* symbol,
                                               std::string& error) {
        // RTLD_NOW makes unresolved symbols fail here, where the error can be reported, and not at
        // some later call. RTLD_LOCAL keeps the plugin's symbols out of the lookups of other
        // libraries.
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!handle) {
            // dlerror may answer null, and a std::string must not be built from null, hence the
            // fallback text.
            const char* why = dlerror();
            error = why ? why : ("cannot load " + file.string());
            return nullptr;
        }
        void* entry = dlsym(handle, symbol);
        if (!entry) {
            error = file.string() + " has no " + symbol;
            return nullptr;
        }
        auto library = std::make_shared<PluginLibrary>();
        library->entry = entry;
        return library;
    }
    // Address of the exported getter. It is untyped because the two plugins return different
    // tables; whoever called Load casts it to the function type that belongs to the symbol it
    // asked for.
    void* entry = nullptr;
};

namespace {

// The link names the running binary, so plugins are found beside it whatever the working directory
// is. If the link cannot be read, the current folder is used.
std::filesystem::path ProgramFolder() {
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path(".") : self.parent_path();
}

std::filesystem::path FolderOr(const std::filesystem::path& folder) {
    return folder.empty() ? ProgramFolder() : folder;
}

// Construction is in two steps: the constructor only stores, and Make creates the plugin's view.
// Load, RunScript, Pointer and the rest need a Make that succeeded. The object's address is given
// to the plugin as `user`, so it must stay where it is on the heap.
class DesktopWebPage final : public WebPage {
public:
    DesktopWebPage(std::shared_ptr<PluginLibrary> library, const LumiroWebViewApi* a, Events e)
        : plugin(std::move(library)), api(a), events(std::move(e)) {}
    ~DesktopWebPage() override {
        // The view is null when Make failed, and Create destroys such a page on its way out.
        if (view) api->destroy(view);
    }

    bool Make(int width, int height, const DesktopWebViews::Settings& settings, std::string* error);

    void Load(const std::string& fileUrl) override { api->load(view, fileUrl.c_str()); }
    void RunScript(const std::string& script) override { api->runScript(view, script.c_str()); }
    void Resize(int width, int height) override { api->resize(view, width, height); }
    void Pointer(PointerKind kind, int x, int y) override {
        // Translated by name, so the two enumerations need not share numbers; whatever is neither
        // Down nor Up goes out as a move.
        int k = kind == PointerKind::Down
                    ? LUMIRO_POINTER_DOWN
                    : (kind == PointerKind::Up ? LUMIRO_POINTER_UP : LUMIRO_POINTER_MOVE);
        api->pointer(view, k, x, y);
    }
    void Update() override { api->poll(view); }
    const std::uint8_t* Picture(int& width, int& height, std::uint64_t& serial) override {
        return api->frame(view, &width, &height, &serial);
    }

private:
    static DesktopWebPage* Self(void* user) { return static_cast<DesktopWebPage*>(user); }

    std::shared_ptr<PluginLibrary> plugin;
    const LumiroWebViewApi* api;
    Events events;
    LumiroWebView* view = nullptr;
};

}  // namespace

bool DesktopWebPage::Make(int width, int height, const DesktopWebViews::Settings& settings,
                          std::string* error) {
    LumiroWebViewCallbacks callbacks{};
    callbacks.user = this;
    // A lambda without captures converts to the plain function pointer that the C interface wants;
    // the page is found again through `user`. An event that nobody set is skipped.
    callbacks.message = [](void* user, const char* text) {
        if (auto& f = Self(user)->events.message) f(text);
    };
    callbacks.loadStarted = [](void* user) {
        if (auto& f = Self(user)->events.loadStarted) f();
    };
    callbacks.loadFinished = [](void* user) {
        if (auto& f = Self(user)->events.loadFinished) f();
    };
    callbacks.loadFailed = [](void* user, const char* reason) {
        if (auto& f = Self(user)->events.loadFailed) f(reason);
    };
    callbacks.pageGone = [](void* user, const char* reason) {
        if (auto& f = Self(user)->events.gone) f(reason);
    };
    std::error_code ignored;
    std::filesystem::create_directories(settings.pageFolder, ignored);
    std::filesystem::create_directories(settings.storageFolder, ignored);
    // Zeroed, so that it reads as an empty text should the plugin write nothing.
    char why[512] = {};
    view = api->create(width, height, settings.pageFolder.c_str(), settings.storageFolder.c_str(), callbacks,
                       why, static_cast<int>(sizeof why));
    if (!view && error) *error = why;
    return view != nullptr;
}

DesktopWebViews::DesktopWebViews(Settings s) : settings(std::move(s)) {}
DesktopWebViews::~DesktopWebViews() = default;

bool DesktopWebViews::Loaded() const {
    return plugin != nullptr;
}

std::unique_ptr<WebPage> DesktopWebViews::Create(int width, int height, WebPage::Events events,
                                                 std::string* error) {
    if (!plugin) {
        if (tried) {
            if (error) *error = "the web view plugin is not available";
            return nullptr;
        }
        // Set before the attempt, so a failure is logged once and not repeated for each page.
        tried = true;
        std::string why;
        plugin = PluginLibrary::Load(FolderOr(settings.pluginFolder) / "liblumiro-web-view.so",
                                     "lumiro_web_view_api", why);
        if (plugin) {
            // The version is the table's first field and is checked before any function in it is
            // used. A mismatch drops the library, so the block below reports it like a failed
            // load.
            auto api = reinterpret_cast<const LumiroWebViewApi* (*)()>(plugin->entry)();
            if (!api || api->version != LUMIRO_WEB_VIEW_API_VERSION) {
                why = "the web view plugin is of another version; rebuild the game";
                plugin.reset();
            }
        }
        if (!plugin) {
            engine::Log::Warning("web view: no pages can be shown ({}); the game goes on without them", why);
            if (error) *error = why;
            return nullptr;
        }
    }
    auto api = reinterpret_cast<const LumiroWebViewApi* (*)()>(plugin->entry)();
    auto page = std::make_unique<DesktopWebPage>(plugin, api, std::move(events));
    // A failure here concerns this page alone: the plugin stays loaded and the next Create tries
    // again.
    if (!page->Make(width, height, settings, error)) return nullptr;
    return page;
}

std::vector<pid_t> DesktopWebViews::PageProcesses() {
    return plugins::PageProcesses();
}

// --- video -----------------------------------------------------------------------------------------------

namespace {

class DesktopVideo final : public Video {
public:
    DesktopVideo(std::shared_ptr<PluginLibrary> library, const LumiroVideoApi* a, LumiroVideo* v)
        : plugin(std::move(library)), api(a), video(v) {}
    ~DesktopVideo() override { api->close(video); }
    double Duration() override { return api->duration(video); }
    // The picture stays the plugin's property. Its buffers are swapped when a new picture is due,
    // so the pointer must not be used after the next PictureAt or after the video ends.
    const std::uint8_t* PictureAt(double seconds, int& width, int& height, std::uint64_t& serial) override {
        return api->frameAt(video, seconds, &width, &height, &serial);
    }

private:
    std::shared_ptr<PluginLibrary> plugin;
    const LumiroVideoApi* api;
    LumiroVideo* video;
};

}  // namespace

DesktopVideos::DesktopVideos(std::filesystem::path folder) : pluginFolder(std::move(folder)) {}
DesktopVideos::~DesktopVideos() = default;

std::unique_ptr<Video> DesktopVideos::Open(const std::filesystem::path& file, std::string* error) {
    if (!plugin) {
        if (tried) {
            if (error) *error = "the video plugin is not available";
            return nullptr;
        }
        tried = true;
        std::string why;
        plugin = PluginLibrary::Load(FolderOr(pluginFolder) / "liblumiro-video.so", "lumiro_video_api", why);
        if (plugin) {
            auto api = reinterpret_cast<const LumiroVideoApi* (*)()>(plugin->entry)();
            if (!api || api->version != LUMIRO_VIDEO_API_VERSION) {
                why = "the video plugin is of another version; rebuild the game";
                plugin.reset();
            }
        }
        if (!plugin) {
            engine::Log::Warning("video: no videos can be played ({}); the game goes on without them", why);
            if (error) *error = why;
            return nullptr;
        }
    }
    auto api = reinterpret_cast<const LumiroVideoApi* (*)()>(plugin->entry)();
    char why[512] = {};
    // An unreadable file answers null with the plugin's reason but leaves the plugin in place for
    // other files.
    LumiroVideo* video = api->open(file.c_str(), why, static_cast<int>(sizeof why));
    if (!video) {
        if (error) *error = why;
        return nullptr;
    }
    return std::make_unique<DesktopVideo>(plugin, api, video);
}

}  // namespace device
