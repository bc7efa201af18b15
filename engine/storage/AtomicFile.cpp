/*
 * Replaces files whole and reads them back through POSIX calls. Write fills a uniquely named
 * temporary beside the target, flushes it if asked, renames it over the target and then flushes
 * the folder. Read examines the opened file before taking its bytes up to a limit, and Copy chains
 * the two. Stamps come from one helper, so those given by Write, Read and StampOf can be compared.
 * The process-wide flush switch is the only state shared between calls.
 */
#include "engine/storage/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::atomic<bool> g_flushEnabled{true};

// Returns false so that callers can report and leave in one statement. The error number is passed
// in because building the message could change errno.
bool Fail(std::string* error, std::string_view step, const std::filesystem::path& path, int err) {
    if (error) {
        *error = std::string(step) + " '" + path.string() + "': " + std::strerror(err);
    }
    return false;
}

// Closes on every path out, so an early return cannot leak the descriptor.
class Fd {
public:
    explicit Fd(int fd) : _fd(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (_fd >= 0) ::close(_fd);
    }
    int Get() const { return _fd; }
    // The close result matters after a write: some file systems only report errors there.
    int Close() {
        // The descriptor is forgotten before the close, so the destructor cannot close the same
        // number again, even when this close fails.
        int fd = _fd;
        _fd = -1;
        return ::close(fd);
    }

private:
    int _fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop goes on from where it stopped; an
        // interrupting signal only causes another try.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

AtomicFile::Stamp StampFrom(const struct stat& st) {
    AtomicFile::Stamp stamp;
    stamp.device = static_cast<uint64_t>(st.st_dev);
    stamp.inode = static_cast<uint64_t>(st.st_ino);
    stamp.size = static_cast<int64_t>(st.st_size);
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    stamp.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return stamp;
}

bool FsyncFolder(const std::filesystem::path& folder, std::string* error) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return Fail(error, "open folder", folder, errno);
    if (::fsync(dir.Get()) != 0) return Fail(error, "flush folder", folder, errno);
    return true;
}

} // namespace

void AtomicFile::SetFlushEnabled(bool enabled) { g_flushEnabled.store(enabled); }

bool AtomicFile::FlushEnabled() { return g_flushEnabled.load(); }

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, bool flush, std::string* error,
                       Stamp* written) {
    flush = flush && FlushEnabled();
    std::filesystem::path folder = path.parent_path();
    // A bare file name has no parent path; its folder is the current one.
    if (folder.empty()) folder = ".";

    // The temporary shares the folder so the rename never crosses file systems.
    std::string base = ".";
    base += path.filename().string();
    base += ".tmp.XXXXXX";
    std::string name = (folder / base).string();
    // For save.dat the template is .save.dat.tmp.XXXXXX. mkostemp overwrites the six X in place,
    // so it needs a writable buffer with a terminating null.
    std::vector<char> buf(name.begin(), name.end());
    buf.push_back('\0');
    Fd fd(::mkostemp(buf.data(), O_CLOEXEC));
    if (fd.Get() < 0) return Fail(error, "create temporary for", path, errno);
    const std::filesystem::path temp(buf.data());

    // For failures up to and including the rename, while the temporary still exists under its own
    // name. errno is saved first because unlink may overwrite it.
    auto abandon = [&](std::string_view step, const std::filesystem::path& what) {
        int err = errno;
        ::unlink(temp.c_str());
        return Fail(error, step, what, err);
    };

    if (!WriteAll(fd.Get(), bytes)) return abandon("write", temp);
    if (flush && ::fsync(fd.Get()) != 0) return abandon("flush", temp);
    // Taken before the rename: the file it names afterwards is this one.
    struct stat st {};
    if (written && ::fstat(fd.Get(), &st) != 0) return abandon("stat", temp);
    // Closed by hand before the rename, so that a late write error leaves the old target in place.
    if (fd.Close() != 0) return abandon("close", temp);
    if (::rename(temp.c_str(), path.c_str()) != 0) return abandon("rename over", path);
    // Without this the rename itself may not survive a power cut.
    if (written) *written = StampFrom(st);
    if (flush && !FsyncFolder(folder, error)) return false;
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::string* error) {
    return Read(path, std::numeric_limits<size_t>::max(), error, nullptr);
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, size_t maxBytes, std::string* error,
                                            ReadInfo* info) {
    ReadInfo scratch;
    // Without info the results go to a local, so the code below can record them unconditionally.
    // The reset clears what an earlier call left in the caller's struct.
    ReadInfo& result = info ? *info : scratch;
    result = ReadInfo{};
    auto fail = [&](ReadFailure failure, std::string_view step, int err) -> std::optional<std::string> {
        result.failure = failure;
        Fail(error, step, path, err);
        return std::nullopt;
    };
    // Non-blocking so a fifo put in the file's place cannot hang the caller; no effect on a regular file.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) {
        const int err = errno;
        // ENOTDIR means that a part of the path is not a folder, so the file cannot exist either.
        return fail(err == ENOENT || err == ENOTDIR ? ReadFailure::NotFound : ReadFailure::Io, "open", err);
    }
    struct stat st {};
    // Asks the descriptor, not the path, so the checks are about the very file being read even if
    // the path is replaced meanwhile.
    if (::fstat(fd.Get(), &st) != 0) return fail(ReadFailure::Io, "stat", errno);
    if (!S_ISREG(st.st_mode)) {
        result.failure = ReadFailure::Io;
        if (error) *error = "read '" + path.string() + "': not a regular file";
        return std::nullopt;
    }
    auto tooLarge = [&](uint64_t size) -> std::optional<std::string> {
        result.failure = ReadFailure::TooLarge;
        if (error) {
            *error = "read '" + path.string() + "': " + std::to_string(size) + " bytes, more than the " +
                     std::to_string(maxBytes) + " it may have";
        }
        return std::nullopt;
    };
    if (static_cast<uint64_t>(st.st_size) > maxBytes) return tooLarge(static_cast<uint64_t>(st.st_size));
    std::string bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(ReadFailure::Io, "read", errno);
        }
        if (n == 0) break;
        // The file may have grown since the stat.
        if (static_cast<size_t>(n) > maxBytes - bytes.size()) return tooLarge(bytes.size() + static_cast<size_t>(n));
        bytes.append(chunk, static_cast<size_t>(n));
    }
    // This stamp was taken before the first read; one taken now could belong to newer bytes than
    // those returned.
    result.stamp = StampFrom(st);
    return bytes;
}

std::optional<AtomicFile::Stamp> AtomicFile::StampOf(const std::filesystem::path& path) {
    struct stat st {};
    // stat follows symbolic links, as the open in Read does, so both describe the same file.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return StampFrom(st);
}

bool AtomicFile::Copy(const std::filesystem::path& from, const std::filesystem::path& to, bool flush,
                      std::string* error) {
    // The whole content is held in memory, and the target is not touched until the read has
    // succeeded.
    std::optional<std::string> bytes = Read(from, error);
    if (!bytes) return false;
    return Write(to, *bytes, flush, error);
}

} // namespace engine
