#include "engine/render/offscreen_context.h"

#include <SDL.h>
#include <dlfcn.h>

namespace engine {
namespace {

/// Mesa's drivers are unloaded at exit with allocations the leak checker cannot name then; keeping
/// them loaded keeps their frames readable (and matched by the test suppressions).
void PinDrivers() {
    for (const char* name : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "swrast_dri.so", "libgallium_dri.so",
                             "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        if (void* handle = dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
}

}  // namespace

OffscreenContext::OffscreenContext(int w, int h) : width(w), height(h) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return;
        }
        ownsVideo = true;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);  // as the window: masks draw on the renderer's layer
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* created =
        SDL_CreateWindow("lumiro offscreen", 0, 0, w, h, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!created) {
        error = SDL_GetError();
        return;
    }
    window = created;
    SDL_GLContext gl = SDL_GL_CreateContext(created);
    if (!gl) {
        error = SDL_GetError();
        return;
    }
    context = gl;
    PinDrivers();
}

OffscreenContext::~OffscreenContext() {
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    if (window) SDL_DestroyWindow(static_cast<SDL_Window*>(window));
    if (ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void OffscreenContext::MakeCurrent() {
    if (context) SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window), static_cast<SDL_GLContext>(context));
}

}  // namespace engine
