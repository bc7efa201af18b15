#include "engine/storage/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::atomic<bool> g_flushEnabled{true};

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

bool FsyncFolder(const std::filesystem::path& folder, std::string* error) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return Fail(error, "open folder", folder, errno);
    if (::fsync(dir.Get()) != 0) return Fail(error, "flush folder", folder, errno);
    return true;
}

} // namespace

void AtomicFile::SetFlushEnabled(bool enabled) { g_flushEnabled.store(enabled); }

bool AtomicFile::FlushEnabled() { return g_flushEnabled.load(); }

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, bool flush, std::string* error) {
    flush = flush && FlushEnabled();
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";

    // The temporary shares the folder so the rename never crosses file systems.
    std::string base = ".";
    base += path.filename().string();
    base += ".tmp.XXXXXX";
    std::string name = (folder / base).string();
    std::vector<char> buf(name.begin(), name.end());
    buf.push_back('\0');
    Fd fd(::mkostemp(buf.data(), O_CLOEXEC));
    if (fd.Get() < 0) return Fail(error, "create temporary for", path, errno);
    const std::filesystem::path temp(buf.data());

    auto abandon = [&](std::string_view step, const std::filesystem::path& what) {
        int err = errno;
        ::unlink(temp.c_str());
        return Fail(error, step, what, err);
    };

    if (!WriteAll(fd.Get(), bytes)) return abandon("write", temp);
    if (flush && ::fsync(fd.Get()) != 0) return abandon("flush", temp);
    if (fd.Close() != 0) return abandon("close", temp);
    if (::rename(temp.c_str(), path.c_str()) != 0) return abandon("rename over", path);
    // Without this the rename itself may not survive a power cut.
    if (flush && !FsyncFolder(folder, error)) return false;
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::string* error) {
    // Non-blocking so a fifo put in the file's place cannot hang the caller; no effect on a regular file.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0) {
        Fail(error, "open", path, errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) {
        Fail(error, "stat", path, errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        if (error) *error = "read '" + path.string() + "': not a regular file";
        return std::nullopt;
    }
    std::string out;
    out.reserve(static_cast<size_t>(st.st_size));
    char chunk[65536];
    for (;;) {
        ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(error, "read", path, errno);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(chunk, static_cast<size_t>(n));
    }
    return out;
}

bool AtomicFile::Copy(const std::filesystem::path& from, const std::filesystem::path& to, bool flush,
                      std::string* error) {
    std::optional<std::string> bytes = Read(from, error);
    if (!bytes) return false;
    return Write(to, *bytes, flush, error);
}

} // namespace engine
