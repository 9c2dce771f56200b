#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace device {

/// One opened video file, decoded picture by picture as the caller's clock asks. Main thread only.
class Video {
public:
    virtual ~Video() = default;
    /// Length in seconds; 0 when unknown.
    [[nodiscard]] virtual double Duration() = 0;
    /// The picture shown `seconds` after the start (an earlier time than the last starts over): RGBA rows
    /// from the top, or null when there is none. `serial` grows with each new picture. Valid until the
    /// next call.
    virtual const std::uint8_t* PictureAt(double seconds, int& width, int& height, std::uint64_t& serial) = 0;
};

/// Opens video files. A platform without a decoder answers null every time.
class Videos {
public:
    virtual ~Videos() = default;
    /// Null, with the reason in `error`, when the file cannot be played.
    virtual std::unique_ptr<Video> Open(const std::filesystem::path& file, std::string* error) = 0;
};

/// Whether another app is installed on the device, by its package name.
class Packages {
public:
    virtual ~Packages() = default;
    [[nodiscard]] virtual bool IsInstalled(const std::string& packageName) = 0;
};

}  // namespace device
