#pragma once

// The C interface between the game and its web view plugin (liblumiro-web-view.so). The plugin is a
// shared library loaded on first use, so that a run that shows no page never pays for the browser
// engine. Everything here runs on the game's main thread; nothing is called back from another one.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define LUMIRO_WEB_VIEW_API_VERSION 1

typedef struct LumiroWebView LumiroWebView;

/// What a page reports. Each callback may be null; `user` is handed back unchanged.
typedef struct LumiroWebViewCallbacks {
    void* user;
    /// A message the page posted to the host ("form?msg=exit").
    void (*message)(void* user, const char* text);
    /// A main-frame load started, finished, or failed (`reason` in words).
    void (*loadStarted)(void* user);
    void (*loadFinished)(void* user);
    void (*loadFailed)(void* user, const char* reason);
    /// The page's process ended or stopped answering; the view shows nothing more.
    void (*pageGone)(void* user, const char* reason);
} LumiroWebViewCallbacks;

enum LumiroPointerKind { LUMIRO_POINTER_MOVE = 0, LUMIRO_POINTER_DOWN = 1, LUMIRO_POINTER_UP = 2 };

typedef struct LumiroWebViewApi {
    int version;  ///< LUMIRO_WEB_VIEW_API_VERSION
    /// A view of `width` x `height` pixels that may read files below `allowedFolder` only and opens no
    /// connection. Null (with `error` filled, up to `errorSize` bytes) when it cannot be made.
    /// `storageFolder` is a writable folder of the plugin's own (its compiled filter rules).
    LumiroWebView* (*create)(int width, int height, const char* allowedFolder, const char* storageFolder,
                             LumiroWebViewCallbacks callbacks, char* error, int errorSize);
    void (*destroy)(LumiroWebView* view);
    /// Loads a file:// address; any other address is refused (reported through loadFailed).
    void (*load)(LumiroWebView* view, const char* uri);
    void (*runScript)(LumiroWebView* view, const char* script);
    void (*resize)(LumiroWebView* view, int width, int height);
    /// A pointer at (x, y) pixels from the view's top left.
    void (*pointer)(LumiroWebView* view, int kind, int x, int y);
    /// Handles what arrived from the page processes (a bounded amount of work; never blocks). Raises the
    /// callbacks.
    void (*poll)(LumiroWebView* view);
    /// The newest picture: premultiplied RGBA, rows from the top, tightly packed; null before the first.
    /// `serial` grows with every new picture.
    const uint8_t* (*frame)(LumiroWebView* view, int* width, int* height, uint64_t* serial);
} LumiroWebViewApi;

/// The one symbol the plugin exports.
const LumiroWebViewApi* lumiro_web_view_api(void);

#ifdef __cplusplus
}
#endif
