#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace lumiro_test {

/// A fresh folder under the system's temporary folder ("lumiro-PREFIX-XXXXXX"), removed with all it
/// holds when this goes. Throws when no folder can be made.
class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "kit") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("lumiro-" + std::string(prefix) + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder: " + pattern);
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace lumiro_test
