#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

/// A file's bytes, read-only, mapped into memory where the system allows it: its pages are read from
/// the disk when first touched and belong to the file, so a long file read a piece at a time (music
/// being streamed) holds only what was read, and the system may drop even that again. Where the file
/// cannot be mapped it is read whole. Move-only; the bytes live as long as the object.
class MappedFile {
public:
    MappedFile() = default;
    /// Bytes held in memory (no file), e.g. made by a test.
    explicit MappedFile(std::vector<std::uint8_t> bytes);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    /// Maps (or reads) the file; false, and empty, when it cannot be read.
    bool Open(const std::filesystem::path& path);

    [[nodiscard]] std::span<const std::uint8_t> Bytes() const { return {data, size}; }
    [[nodiscard]] bool Empty() const { return size == 0; }
    /// Whether the bytes are the file's mapped pages rather than a copy in memory.
    [[nodiscard]] bool Mapped() const { return mapped; }

private:
    void Close();

    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    bool mapped = false;
    std::vector<std::uint8_t> copy;  ///< The bytes when they are not mapped.
};

}  // namespace engine
