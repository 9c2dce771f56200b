#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace window_testing {

/// A connection to an X server's screen, for reading its pixels back (kept apart: X's headers define
/// names that clash with the test framework's).
class VirtualScreen {
public:
    /// Tries to connect to `display` (":91"); Open() says whether it did.
    explicit VirtualScreen(const std::string& display);
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    [[nodiscard]] bool Open() const { return connection != nullptr; }
    /// The top left `width` x `height` pixels as 0xRRGGBB, row by row; empty when it cannot be read.
    [[nodiscard]] std::vector<std::uint32_t> Grab(int width, int height) const;

private:
    void* connection = nullptr;
};

}  // namespace window_testing
