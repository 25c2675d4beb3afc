/*
 * Reads, replaces and sets aside a file through POSIX calls, turning their failures into
 * exceptions that name the path. A write follows a fixed sequence: temporary file, fsync, close,
 * rename, then a sync of the folder. The rename comes after the data steps because it is what
 * makes the new bytes visible under the real name. Moving a file to its backup uses the same
 * rename step.
 */
#include "data/save/LocalSaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace data::save {
namespace {

// The error number is a parameter because it does not always come straight from errno:
// create_directories reports an error_code, and Close returns its own value.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(error));
}

// Closes on every path out of the writer.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    [[nodiscard]] int get() const { return fd_; }
    // Closes now, so that a late write error is seen; the errno on failure, else 0.
    int Close() {
        const int fd = fd_;
        // Cleared before closing, so the destructor cannot close the same number again when it may
        // already belong to another file.
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

void WriteAll(int fd, platform::ByteView bytes, const std::filesystem::path& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A call may take fewer bytes than offered: if 4 of 10 are taken, done becomes 4 and the
        // next round offers the other 6.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // offered again.
            if (errno == EINTR) continue;
            Fail("Cannot write", path, errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    const auto folder = path.parent_path();
    // A bare name such as "save.dat" has no parent; "." gives SyncFolder a folder it can open.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Makes a finished rename survive a power cut; best effort, as not every file system supports it.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

void RequirePath(const std::filesystem::path& path) {
    if (path.empty()) throw std::runtime_error("The save has no file path.");
}

}  // namespace

bool LocalSaveFile::Exists(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload does not throw on a file system error; a path that cannot be
    // examined counts as absent.
    return std::filesystem::exists(path, error);
}

std::filesystem::path LocalSaveFile::TemporaryPath(const std::filesystem::path& path) {
    // Appends to the name without a separator, so "a/save.dat" gives "a/save.dat.tmp" in the same
    // folder, which keeps the rename within one directory.
    return std::filesystem::path(path).concat(".tmp");
}

std::filesystem::path LocalSaveFile::BackupPath(const std::filesystem::path& path) {
    return std::filesystem::path(path).concat(".bak");
}

platform::Bytes LocalSaveFile::Read(const std::filesystem::path& path) const {
    RequirePath(path);
    const int raw = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (raw < 0) Fail("Cannot open", path, errno);
    FileDescriptor fd(raw);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) Fail("Cannot read", path, errno);
    // Opening a directory for reading succeeds, so the kind is checked before any read.
    if (!S_ISREG(info.st_mode)) throw std::runtime_error("Not a file: " + path.string());
    platform::Bytes bytes;
    // The size only saves reallocations; the loop reads until the end of the file, even if the
    // length has changed meanwhile.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read", path, errno);
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

void LocalSaveFile::Write(const std::filesystem::path& path, platform::ByteView bytes) {
    RequirePath(path);
    const auto folder = FolderOf(path);
    if (!Exists(path) && !path.parent_path().empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) Fail("Cannot create the folder", folder, error.value());
    }
    const auto temporary = TemporaryPath(path);
    try {
        FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        if (fd.get() < 0) Fail("Cannot create", temporary, errno);
        WriteAll(fd.get(), bytes, temporary);
        // Must come before the rename; otherwise a power cut could leave the real name pointing at
        // data that never reached the disk.
        if (::fsync(fd.get()) != 0) Fail("Cannot flush", temporary, errno);
        if (const int error = fd.Close(); error != 0) Fail("Cannot close", temporary, error);
        Replace(temporary, path);
    } catch (...) {
        ::unlink(temporary.c_str());
        // Any failure up to and including the rename lands here: the temporary file is removed and
        // the old save is still in place.
        throw;
    }
    SyncFolder(folder);
}

void LocalSaveFile::MoveAside(const std::filesystem::path& path) {
    RequirePath(path);
    Replace(path, BackupPath(path));
    SyncFolder(FolderOf(path));
}

void LocalSaveFile::Replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        Fail("Cannot replace " + to.string() + " with", from, errno);
}

}  // namespace data::save
