// The web view plugin: a browser engine view that renders into memory (no display, no GPU needed) and
// is driven from the game's main thread. Pages may load files of one folder only and make no
// connection: navigations are checked, every other resource is blocked by a filter rule, and the
// network layer is pointed at a proxy that nothing listens on.

#include <wayland-server.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/webkit.h>

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "device/desktop/plugins/page_processes.h"
#include "device/desktop/plugins/web_view_plugin_api.h"

namespace {

/// Blocks everything, then lets local files through.
constexpr const char* FilterRules =
    R"([{"trigger":{"url-filter":".*"},"action":{"type":"block"}},)"
    R"({"trigger":{"url-filter":"^file:"},"action":{"type":"ignore-previous-rules"}}])";
constexpr const char* DeadProxy = "http://127.0.0.1:1";
// Pages post through window.webkit.messageHandlers under this name. The signal name connected in
// Create repeats it as its detail, so the two must change together.
constexpr const char* MessageChannel = "lumiro";
/// Main-loop iterations a poll may run: enough for a frame's worth of page traffic, never a stall.
constexpr int IterationsPerPoll = 64;

// What all views have in common. The backend is set up once per process and stays; the context and
// the filter go with the last view and are made anew for the next one.
struct Shared {
    bool backendReady = false;
    WebKitWebContext* context = nullptr;
    WebKitUserContentFilter* filter = nullptr;
    // Views alive now; EndShared does nothing while this is above zero.
    int views = 0;
};

Shared& State() {
    static Shared shared;
    return shared;
}

void Fill(char* error, int size, const std::string& text) {
    if (error && size > 0) std::snprintf(error, static_cast<size_t>(size), "%s", text.c_str());
}

// Never waits: with FALSE an iteration returns at once, and the loop stops early when there was
// nothing to dispatch.
void Iterate(int times) {
    for (int i = 0; i < times && g_main_context_iteration(nullptr, FALSE); ++i) {
    }
}

/// Compiles the filter rule once into the storage folder; waits for the answer on the main loop.
WebKitUserContentFilter* CompileFilter(const char* storageFolder, std::string& error) {
    struct Result {
        bool done = false;
        WebKitUserContentFilter* filter = nullptr;
        std::string error;
    } result;
    WebKitUserContentFilterStore* store = webkit_user_content_filter_store_new(storageFolder);
    // The bytes are not copied, which is fine for a literal that lives as long as the library.
    GBytes* rules = g_bytes_new_static(FilterRules, std::strlen(FilterRules));
    webkit_user_content_filter_store_save(
        store, "local-files-only", rules, nullptr,
        [](GObject* source, GAsyncResult* answer, gpointer data) {
            auto* r = static_cast<Result*>(data);
            GError* e = nullptr;
            r->filter = webkit_user_content_filter_store_save_finish(WEBKIT_USER_CONTENT_FILTER_STORE(source),
                                                                     answer, &e);
            if (e) {
                r->error = e->message;
                g_error_free(e);
            }
            r->done = true;
        },
        &result);
    gint64 deadline = g_get_monotonic_time() + gint64{10} * G_USEC_PER_SEC;
    while (!result.done && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, TRUE);
    g_bytes_unref(rules);
    g_object_unref(store);
    if (!result.done) error = "the filter rule took too long to compile";
    // A timeout leaves no filter either, so its message is kept by testing for an empty error
    // first.
    if (!result.filter && error.empty()) error = "the filter rule did not compile: " + result.error;
    return result.filter;
}

// Each step is skipped once it has been done, so a further view passes straight through and a call
// after a failure resumes at the step that failed. A view may be made only after this answers
// true, since Create uses both the context and the filter.
bool StartShared(const char* storageFolder, std::string& error) {
    Shared& s = State();
    if (!s.backendReady) {
        // An empty bus address keeps the page processes from looking for a desktop's accessibility
        // bus (and complaining on the terminal when there is none).
        g_setenv("WEBKIT_A11Y_BUS_ADDRESS", "", FALSE);
        // The backend library has to be chosen before the shared-memory setup below, which relies
        // on it.
        if (!wpe_loader_init("libWPEBackend-fdo-1.0.so.1")) {
            error = "the view backend library cannot be loaded";
            return false;
        }
        if (!wpe_fdo_initialize_shm()) {
            error = "the view backend cannot draw into memory";
            return false;
        }
        s.backendReady = true;
    }
    if (!s.context) {
        // An ephemeral context keeps no site data on disk, so nothing a page stores outlasts the
        // context.
        s.context = webkit_web_context_new_ephemeral();
        webkit_web_context_set_cache_model(s.context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
        WebKitWebsiteDataManager* data = webkit_web_context_get_website_data_manager(s.context);
        // The null argument is the list of hosts exempt from the proxy: there are none.
        WebKitNetworkProxySettings* proxy = webkit_network_proxy_settings_new(DeadProxy, nullptr);
        webkit_website_data_manager_set_network_proxy_settings(data, WEBKIT_NETWORK_PROXY_MODE_CUSTOM, proxy);
        webkit_network_proxy_settings_free(proxy);
    }
    if (!s.filter) s.filter = CompileFilter(storageFolder, error);
    return s.filter != nullptr;
}

using device::plugins::PageProcesses;

/// Gives the page processes a moment to end by themselves once their views are gone, then ends those
/// that are still there and reaps them all, so that none outlives the game.
void EndPageProcesses() {
    gint64 deadline = g_get_monotonic_time() + gint64{2} * G_USEC_PER_SEC;
    while (g_get_monotonic_time() < deadline) {
        std::vector<pid_t> left = PageProcesses();
        if (left.empty()) return;
        // A process that has ended but was not reaped is still listed in /proc and so still counts
        // as left. Reaping it here is what lets the list become empty.
        for (pid_t pid : left) waitpid(pid, nullptr, WNOHANG);
        // The main loop has to turn meanwhile, so that the engine can handle the closing of its
        // processes.
        Iterate(IterationsPerPoll);
        g_usleep(10000);
    }
    for (pid_t pid : PageProcesses()) {
        // SIGKILL cannot be caught or ignored, so the wait that follows may block without a time
        // limit of its own.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

/// Ends the shared context with the last view, so that no page process stays behind.
void EndShared() {
    Shared& s = State();
    // Create also comes here after a failed start, when other views may still be using the
    // context.
    if (s.views > 0) return;
    if (s.filter) {
        webkit_user_content_filter_unref(s.filter);
        s.filter = nullptr;
    }
    if (s.context) {
        // The context is let go before the wait below, because its page processes are to end by
        // themselves if they can.
        g_object_unref(s.context);
        s.context = nullptr;
    }
    EndPageProcesses();
}

bool IsLocal(const char* uri) {
    return uri && g_str_has_prefix(uri, "file:");
}

}  // namespace

struct LumiroWebView;

/// What the view backend calls back into; it may outlive the view by a little (the browser engine
/// ends its backend when it lets go of the view), so it forgets the view first.
struct ExportTarget {
    // Null once Destroy has run; OnShmBuffer then only hands the buffer back.
    LumiroWebView* view = nullptr;
    // Kept here as well as in the view, so that buffers can be released and the exportable
    // destroyed when the view no longer exists.
    wpe_view_backend_exportable_fdo* exportable = nullptr;
};

// One page view. Its address is the user data of every signal connected in Create, so it stays put
// on the heap until Destroy. It holds references to `view` and `content`, whereas `target` and
// `exportable` are freed by the backend's own destroy function.
struct LumiroWebView {
    LumiroWebViewCallbacks callbacks{};
    ExportTarget* target = nullptr;
    std::string allowedFolder;
    wpe_view_backend_exportable_fdo* exportable = nullptr;
    WebKitWebView* view = nullptr;
    WebKitUserContentManager* content = nullptr;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    uint64_t serial = 0;
    // A picture has been taken but not yet acknowledged. Poll acknowledges it, which ties the
    // engine's drawing to the game's polling.
    bool frameToComplete = false;
    // Keeps pageGone to one report, as a page may first stop answering and then have its process
    // end.
    bool gone = false;

    [[nodiscard]] wpe_view_backend* Backend() const {
        return wpe_view_backend_exportable_fdo_get_view_backend(exportable);
    }

    /// A file address inside the allowed folder.
    [[nodiscard]] bool Allowed(const char* uri) const {
        if (!IsLocal(uri)) return false;
        gchar* path = g_filename_from_uri(uri, nullptr, nullptr);
        if (!path) return false;
        gchar* canonical = g_canonicalize_filename(path, nullptr);
        g_free(path);
        std::string p = canonical;
        g_free(canonical);
        // The folder was stored with a slash at its end, so /data/pages-old/a.html does not pass
        // for a file in /data/pages.
        return p.rfind(allowedFolder, 0) == 0;
    }

    void Failed(const std::string& why) {
        if (callbacks.loadFailed) callbacks.loadFailed(callbacks.user, why.c_str());
    }
    void Gone(const char* why) {
        if (gone) return;
        gone = true;
        if (callbacks.pageGone) callbacks.pageGone(callbacks.user, why);
    }
};

namespace {

void OnShmBuffer(void* data, wpe_fdo_shm_exported_buffer* buffer) {
    auto* target = static_cast<ExportTarget*>(data);
    LumiroWebView* v = target->view;
    if (!v) {
        // The buffer goes back to the engine even when there is no view to show it.
        wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(target->exportable, buffer);
        return;
    }
    wl_shm_buffer* shm = wpe_fdo_shm_exported_buffer_get_shm_buffer(buffer);
    // Between begin and end, Wayland guards the reads against a client that shrinks its shared
    // memory; all reading of `source` has to stay inside this pair.
    wl_shm_buffer_begin_access(shm);
    const int w = wl_shm_buffer_get_width(shm);
    const int h = wl_shm_buffer_get_height(shm);
    const int stride = wl_shm_buffer_get_stride(shm);
    const auto* source = static_cast<const uint8_t*>(wl_shm_buffer_get_data(shm));
    v->pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // The buffer is premultiplied BGRA, top down; the game takes RGBA.
    for (int y = 0; y < h; ++y) {
        // Source rows may be padded, so they are stepped by stride while the output is packed. At
        // a width of 100 and a stride of 448, the last 48 bytes of each row are skipped.
        const uint8_t* in = source + static_cast<ptrdiff_t>(y) * stride;
        uint8_t* out = v->pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
        for (int x = 0; x < w; ++x, in += 4, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = in[3];
        }
    }
    wl_shm_buffer_end_access(shm);
    v->width = w;
    v->height = h;
    ++v->serial;
    // The pixels have been copied, so the buffer can go back at once; only the frame's completion
    // waits for Poll.
    wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(v->exportable, buffer);
    v->frameToComplete = true;
}

// Filled by position: the third slot is the shared-memory buffer callback, the only kind of export
// taken here.
const wpe_view_backend_exportable_fdo_client ExportClient = {
    nullptr, nullptr, OnShmBuffer, nullptr, nullptr,
};

// TRUE means the decision was made here, FALSE leaves it to the engine's default. Windows a page
// wants to open are refused, and navigations, including those started by links and scripts, must
// pass the same test as Load.
gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        gpointer data) {
    auto* v = static_cast<LumiroWebView*>(data);
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
        WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        if (!v->Allowed(uri)) {
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
    }
    return FALSE;
}

void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
    auto* v = static_cast<LumiroWebView*>(data);
    if (event == WEBKIT_LOAD_STARTED && v->callbacks.loadStarted) v->callbacks.loadStarted(v->callbacks.user);
    // The engine also reports FINISHED after an error, so loadFinished alone does not prove
    // success; loadFailed has to be heeded too.
    if (event == WEBKIT_LOAD_FINISHED && v->callbacks.loadFinished)
        v->callbacks.loadFinished(v->callbacks.user);
}

gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
    auto* v = static_cast<LumiroWebView*>(data);
    v->Failed(std::string(uri ? uri : "the page") + ": " + (error ? error->message : "failed"));
    // FALSE leaves the engine's own handling of the failure in place.
    return FALSE;
}

void OnTerminated(WebKitWebView*, WebKitWebProcessTerminationReason reason, gpointer data) {
    auto* v = static_cast<LumiroWebView*>(data);
    v->Gone(reason == WEBKIT_WEB_PROCESS_CRASHED ? "the page's process crashed" : "the page's process ended");
}

void OnResponsive(GObject* object, GParamSpec*, gpointer data) {
    auto* v = static_cast<LumiroWebView*>(data);
    // The property notifies in both directions; only the change to unresponsive is reported.
    if (!webkit_web_view_get_is_web_process_responsive(WEBKIT_WEB_VIEW(object)))
        v->Gone("the page stopped answering");
}

void OnMessage(WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
    auto* v = static_cast<LumiroWebView*>(data);
    JSCValue* value = webkit_javascript_result_get_js_value(result);
    // Only strings are passed on; a page that posts a number or an object is not heard.
    if (!jsc_value_is_string(value)) return;
    gchar* text = jsc_value_to_string(value);
    // The text is freed right after the callback, so a receiver that needs it longer must copy it.
    if (v->callbacks.message) v->callbacks.message(v->callbacks.user, text);
    g_free(text);
}

// Builds from the inside out: shared context, export target, backend, content manager, then the
// view that joins them. Size and shared state are checked before anything is allocated for the
// view, so the early returns have no view to free.
LumiroWebView* Create(int width, int height, const char* allowedFolder, const char* storageFolder,
                      LumiroWebViewCallbacks callbacks, char* error, int errorSize) {
    std::string why;
    if (width <= 0 || height <= 0) {
        Fill(error, errorSize, "the view has no size");
        return nullptr;
    }
    if (!StartShared(storageFolder, why)) {
        Fill(error, errorSize, why);
        EndShared();
        return nullptr;
    }
    auto* v = new LumiroWebView;
    v->callbacks = callbacks;
    gchar* canonical = g_canonicalize_filename(allowedFolder, nullptr);
    v->allowedFolder = std::string(canonical) + "/";
    g_free(canonical);
    // The target must exist before the exportable, which takes it as callback data; its own
    // pointer back is filled in just after.
    v->target = new ExportTarget{v, nullptr};
    v->exportable = wpe_view_backend_exportable_fdo_create(
        &ExportClient, v->target, static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    v->target->exportable = v->exportable;
    // The function given here runs when the engine drops the backend, possibly after Destroy has
    // deleted the view. It therefore touches nothing but the target.
    WebKitWebViewBackend* backend = webkit_web_view_backend_new(
        v->Backend(),
        [](gpointer data) {
            auto* target = static_cast<ExportTarget*>(data);
            wpe_view_backend_exportable_fdo_destroy(target->exportable);
            delete target;
        },
        v->target);

    v->content = webkit_user_content_manager_new();
    webkit_user_content_manager_add_filter(v->content, State().filter);
    webkit_user_content_manager_register_script_message_handler(v->content, MessageChannel);
    g_signal_connect(v->content, "script-message-received::lumiro", G_CALLBACK(OnMessage), v);

    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_enable_javascript(settings, TRUE);
    // Lets a page read its neighbouring files by script; access from files to all other origins
    // stays off in the next line.
    webkit_settings_set_allow_file_access_from_file_urls(settings, TRUE);
    webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
    webkit_settings_set_media_playback_requires_user_gesture(settings, FALSE);
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_enable_page_cache(settings, FALSE);
    webkit_settings_set_enable_dns_prefetching(settings, FALSE);

    // Backend, context and content manager can be set only while the object is being constructed,
    // hence g_object_new with properties and no setters afterwards.
    v->view =
        WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "backend", backend, "web-context", State().context,
                                     "user-content-manager", v->content, "settings", settings, nullptr));
    g_object_unref(settings);
    // Counted from here on, so that EndShared leaves the context alone until Destroy takes this
    // view off again.
    ++State().views;
    g_signal_connect(v->view, "decide-policy", G_CALLBACK(OnDecidePolicy), v);
    g_signal_connect(v->view, "load-changed", G_CALLBACK(OnLoadChanged), v);
    g_signal_connect(v->view, "load-failed", G_CALLBACK(OnLoadFailed), v);
    g_signal_connect(v->view, "web-process-terminated", G_CALLBACK(OnTerminated), v);
    g_signal_connect(v->view, "notify::is-web-process-responsive", G_CALLBACK(OnResponsive), v);
    // Tells the engine that the view is on show and has the focus; a page believed hidden may be
    // drawn less or not at all.
    wpe_view_backend_add_activity_state(v->Backend(), wpe_view_activity_state_visible |
                                                          wpe_view_activity_state_focused |
                                                          wpe_view_activity_state_in_window);
    return v;
}

// The order matters. Signals are disconnected and the target forgets the view first, so nothing
// raised during the closing reaches `v`. The count falls before EndShared, which acts only at
// zero. Ending the last view may therefore hold the caller up while the page processes finish.
void Destroy(LumiroWebView* v) {
    if (!v) return;
    g_signal_handlers_disconnect_by_data(v->view, v);
    g_signal_handlers_disconnect_by_data(v->content, v);
    webkit_user_content_manager_unregister_script_message_handler(v->content, MessageChannel);
    v->target->view = nullptr;
    webkit_web_view_try_close(v->view);
    g_object_unref(v->view);
    g_object_unref(v->content);
    --State().views;
    delete v;
    EndShared();
}

// A refused address is reported through loadFailed before this returns, so the callback may run
// inside the caller's own Load.
void Load(LumiroWebView* v, const char* uri) {
    if (!v->Allowed(uri)) {
        v->Failed(std::string("not a file of the page folder: ") + (uri ? uri : ""));
        return;
    }
    webkit_web_view_load_uri(v->view, uri);
}

void RunScript(LumiroWebView* v, const char* script) {
    // No callback is given, so neither the script's result nor its errors are reported.
    webkit_web_view_run_javascript(v->view, script, nullptr, nullptr, nullptr);
}

void Resize(LumiroWebView* v, int width, int height) {
    // The values are cast to unsigned, where -1 would turn into 4294967295, so sizes without an
    // area are ignored. The size Frame reports changes only with the next picture.
    if (width > 0 && height > 0)
        wpe_view_backend_dispatch_set_size(v->Backend(), static_cast<uint32_t>(width),
                                           static_cast<uint32_t>(height));
}

void Pointer(LumiroWebView* v, int kind, int x, int y) {
    wpe_input_pointer_event event{};
    // Microseconds to milliseconds, cut to 32 bits; the value wraps after some 49 days.
    event.time = static_cast<uint32_t>(g_get_monotonic_time() / 1000);
    event.x = x;
    event.y = y;
    if (kind == LUMIRO_POINTER_MOVE) {
        event.type = wpe_input_pointer_event_type_motion;
        event.modifiers = 0;
    } else {
        event.type = wpe_input_pointer_event_type_button;
        event.button = 1;
        event.state = kind == LUMIRO_POINTER_DOWN ? 1 : 0;
        // The modifiers name the buttons held after the event: button 1 on a press, none on a
        // release.
        event.modifiers = kind == LUMIRO_POINTER_DOWN ? wpe_input_pointer_modifier_button1 : 0;
    }
    wpe_view_backend_dispatch_pointer_event(v->Backend(), &event);
}

// The default main loop is common to all views, so polling one may raise callbacks of another. `v`
// is read again after Iterate, so a callback must not destroy the view being polled. Iterating
// first lets a picture that arrives in this poll be acknowledged in it.
void Poll(LumiroWebView* v) {
    Iterate(IterationsPerPoll);
    if (v->frameToComplete) {
        v->frameToComplete = false;
        wpe_view_backend_exportable_fdo_dispatch_frame_complete(v->exportable);
    }
}

// Size and serial describe the last picture received and are 0 before the first. The pointer leads
// into `pixels`, which the next buffer overwrites or reallocates, so it must not be kept past the
// next poll.
const uint8_t* Frame(LumiroWebView* v, int* width, int* height, uint64_t* serial) {
    if (width) *width = v->width;
    if (height) *height = v->height;
    if (serial) *serial = v->serial;
    return v->pixels.empty() ? nullptr : v->pixels.data();
}

// Filled by position, so the order must follow the fields of LumiroWebViewApi.
const LumiroWebViewApi Api = {
    LUMIRO_WEB_VIEW_API_VERSION, Create, Destroy, Load, RunScript, Resize, Pointer, Poll, Frame,
};

}  // namespace

// The name must match the symbol text that the game looks up; C linkage keeps it unmangled.
extern "C" __attribute__((visibility("default"))) const LumiroWebViewApi* lumiro_web_view_api(void) {
    return &Api;
}
