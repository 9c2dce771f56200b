/*
 * Writes, reads and sets aside files through POSIX calls, reporting failures as an IoResult whose
 * message names the path. WriteFileAtomically fills a temporary file beside the target and renames
 * it over the target, so a reader finds either the old content or the new. The small helpers
 * return an errno value, with 0 for success.
 */
#include "engine/storage/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>

namespace engine {
namespace fs = std::filesystem;

namespace {

std::error_code Errno(int e) {
    return {e, std::generic_category()};
}

// The error number comes in by value, so calls made while building the message cannot change it. T
// is the type a success would have carried.
template <class T = void>
IoResult<T> SystemFailure(std::string_view what, const fs::path& path, int e) {
    return IoResult<T>::Failure(fmt::format("{} {}: {}", what, path.string(), std::strerror(e)), Errno(e));
}

/// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int f = -1) : fd(f) {}
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
    // Not copyable: two owners would close the same number twice, and the second close could hit a
    // file opened in between.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    [[nodiscard]] int Get() const { return fd; }
    /// Closes now and reports the error that close gives (a delayed write error on some file systems).
    int Close() {
        int result = ::close(fd);
        // Cleared even when close fails, so the destructor does not close the number again; Linux
        // has released it either way.
        fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd;
};

// write may take fewer bytes than offered, so the rest goes round again: 10 bytes with 4 written
// leaves 6.
int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            // A signal interrupted the call before anything was written.
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

// A rename changes the folder, not the file, so the folder needs its own flush for the new name to
// survive a power cut.
int FsyncFolder(const fs::path& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return errno;
    // Some file systems cannot sync a folder; the rename has still happened.
    if (::fsync(dir.Get()) != 0 && errno != EINVAL && errno != EROFS) return errno;
    return 0;
}

}  // namespace

IoResult<fs::path> CreateFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return IoResult<fs::path>::Failure(
            fmt::format("cannot create folder {}: {}", folder.string(), ec.message()), ec);
    if (!fs::is_directory(folder, ec))
        return IoResult<fs::path>::Failure(
            fmt::format("cannot create folder {}: a file is in the way", folder.string()),
            std::make_error_code(std::errc::not_a_directory));
    return folder;
}

IoResult<> WriteFileAtomically(const fs::path& path, std::string_view bytes, FileSync sync) {
    if (!path.has_filename())
        return IoResult<>::Failure(fmt::format("cannot write {}: no file name", path.string()));
    fs::path folder = path.parent_path();
    // A bare file name has an empty parent, which stands for the current folder.
    if (folder.empty()) folder = ".";
    if (auto created = CreateFolder(folder); !created) return IoResult<>::FailureOf(created);

    // O_EXCL with a name of our own: a temporary file left by a crash is never reused or followed.
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // The same folder keeps both names on one file system, which rename needs. For a.json in
        // process 42 the first try is .a.json.42-0.tmp, the next .a.json.42-1.tmp.
        temporary = folder / fmt::format(".{}.{}-{}.tmp", path.filename().string(), ::getpid(), attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return SystemFailure("cannot write", path, errno);
    }
    if (fd < 0) return SystemFailure("cannot write", path, EEXIST);
    FileDescriptor file(fd);

    // Taking the error by value matters here: unlink may overwrite errno before the message is
    // made.
    auto fail = [&](int e) {
        ::unlink(temporary.c_str());
        return SystemFailure("cannot write", path, e);
    };
    struct stat old {};
    // The rename puts a new file in place of the old one, so the old permissions are copied over
    // first; otherwise 0666 less the umask would apply.
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(file.Get(), old.st_mode & 07777);
    if (int e = WriteAll(file.Get(), bytes)) return fail(e);
    // The content is flushed before the rename, or a power cut could leave the final name on an
    // incomplete file.
    if (sync == FileSync::Full && ::fsync(file.Get()) != 0) return fail(errno);
    // Closing before the rename means a late write error still leaves the old file in place.
    if (int e = file.Close()) return fail(e);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail(errno);
    if (sync == FileSync::RenameOnly) return IoResult<>::Success();
    // The new content is already under its final name here, so this failure does not mean that the
    // old file was kept.
    if (int e = FsyncFolder(folder)) return SystemFailure("wrote but could not flush the folder of", path, e);
    return IoResult<>::Success();
}

IoResult<std::string> ReadFile(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return SystemFailure<std::string>("cannot read", path, errno);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) return SystemFailure<std::string>("cannot read", path, errno);
    // open accepts a folder for reading, so it is turned away here.
    if (S_ISDIR(info.st_mode)) return SystemFailure<std::string>("cannot read", path, EISDIR);
    std::string bytes;
    // The size is just a hint for the reservation. The loop reads until read returns 0, so a file
    // that reports size 0 or grows meanwhile is still read to its end.
    if (info.st_size > 0) bytes.reserve(static_cast<size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return SystemFailure<std::string>("cannot read", path, errno);
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

IoResult<fs::path> MoveAside(const fs::path& path, std::string_view suffix) {
    constexpr int maxCopies = 1000;
    for (int n = 0; n < maxCopies; ++n) {
        fs::path target = path;
        // For a.json and the suffix bad, the names tried are a.json.bad, a.json.bad.1 and so on up
        // to a.json.bad.999.
        target += n == 0 ? fmt::format(".{}", suffix) : fmt::format(".{}.{}", suffix, n);
        // The flag makes the check and the rename one step, so an earlier copy is not overwritten.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return target;
        int e = errno;
        if (e == EEXIST) continue;
        if (e != EINVAL && e != ENOSYS) return SystemFailure<fs::path>("cannot move aside", path, e);
        // A file system without RENAME_NOREPLACE: a hard link fails as well when the name is taken.
        if (::link(path.c_str(), target.c_str()) == 0) {
            ::unlink(path.c_str());
            return target;
        }
        if (errno == EEXIST) continue;
        e = errno;
        // Without hard links either: check, then rename (not race-free, but nothing else writes here).
        std::error_code ec;
        if (fs::exists(target, ec)) continue;
        if (::rename(path.c_str(), target.c_str()) == 0) return target;
        return SystemFailure<fs::path>("cannot move aside", path, e);
    }
    return IoResult<fs::path>::Failure(
        fmt::format("cannot move aside {}: {} earlier copies are in the way; delete some of them",
                    path.string(), maxCopies));
}

}  // namespace engine
