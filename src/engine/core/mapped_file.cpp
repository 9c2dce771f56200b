/*
 * Exposes a file's bytes through one pointer and length, backed either by mapped pages or by a
 * vector. Open drops whatever was held, tries to map, and falls through to a stream read when
 * mapping is unavailable or fails. Close releases either backing, and the destructor and move
 * assignment both go through it.
 */
#include "engine/core/mapped_file.h"

#include <fstream>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define LUMIRO_CAN_MAP 1
#endif

namespace engine {

MappedFile::MappedFile(std::vector<std::uint8_t> bytes) : copy(std::move(bytes)) {
    data = copy.data();
    size = copy.size();
}

MappedFile::~MappedFile() {
    Close();
}

MappedFile::MappedFile(MappedFile&& other) noexcept {
    *this = std::move(other);
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this == &other) return *this;
    Close();
    mapped = std::exchange(other.mapped, false);
    size = std::exchange(other.size, 0);
    copy = std::move(other.copy);
    // Mapped pages stay at their address, so that pointer carries over; vector bytes are addressed
    // afresh through the new owner.
    data = mapped ? other.data : copy.data();
    other.data = nullptr;
    other.copy.clear();
    return *this;
}

void MappedFile::Close() {
#ifdef LUMIRO_CAN_MAP
    // Unmapping needs the original length, so it comes before the fields are reset.
    if (mapped && data) munmap(const_cast<std::uint8_t*>(data), size);
#endif
    mapped = false;
    data = nullptr;
    size = 0;
    copy.clear();
    copy.shrink_to_fit();
}

bool MappedFile::Open(const std::filesystem::path& path) {
    Close();
#ifdef LUMIRO_CAN_MAP
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // mmap refuses a length of zero, so an empty file takes the stream path below and can still
    // open, with size 0.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        auto length = static_cast<std::size_t>(info.st_size);
        void* pages = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
        // The mapping stays valid after its descriptor is closed.
        if (pages != MAP_FAILED) {
            ::close(fd);
            data = static_cast<const std::uint8_t*>(pages);
            size = length;
            mapped = true;
            return true;
        }
    }
    ::close(fd);
#endif
    std::error_code error;
    const auto length = std::filesystem::file_size(path, error);
    if (error) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    copy.resize(static_cast<std::size_t>(length));
    in.read(reinterpret_cast<char*>(copy.data()), static_cast<std::streamsize>(length));
    if (static_cast<std::size_t>(in.gcount()) != length) {
        copy.clear();
        return false;
    }
    data = copy.data();
    size = copy.size();
    return true;
}

}  // namespace engine
