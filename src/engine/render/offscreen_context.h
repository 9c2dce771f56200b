#pragma once

#include <string>

namespace engine {

/// A hidden window with an OpenGL ES 3.0 context on SDL's offscreen video driver: pictures without a
/// display, for tests, tools and screenshots. The context is current from construction on. Its size
/// is fixed; make another for another size.
class OffscreenContext {
public:
    OffscreenContext(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    [[nodiscard]] bool Ok() const { return context != nullptr; }
    /// Why it failed, when it did.
    [[nodiscard]] const std::string& Error() const { return error; }
    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    void MakeCurrent();

private:
    int width;
    int height;
    void* window = nullptr;
    void* context = nullptr;
    bool ownsVideo = false;
    std::string error;
};

}  // namespace engine
