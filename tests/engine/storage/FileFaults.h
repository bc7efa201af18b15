#pragma once

// Faults of the file system that a test can bring about and take back, as root too (where
// permissions alone stop nothing). Each holds for the guard's lifetime.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace storage_test {

// A full disk: no file may grow past `bytes` (writes beyond fail with EFBIG instead of a signal).
class DiskFull {
public:
    explicit DiskFull(rlim_t bytes = 0) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        _oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _saved;
        limit.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit file sizes");
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;
    ~DiskFull() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        ::signal(SIGXFSZ, _oldHandler);
    }

private:
    rlimit _saved{};
    void (*_oldHandler)(int) = nullptr;
};

// Every file descriptor is taken: the next open fails with EMFILE.
class NoFreeDescriptor {
public:
    NoFreeDescriptor() {
        ::getrlimit(RLIMIT_NOFILE, &_saved);
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (lowestFree < 0) throw std::runtime_error("cannot open /dev/null");
        ::close(lowestFree);
        rlimit limit = _saved;
        limit.rlim_cur = static_cast<rlim_t>(lowestFree);
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0) throw std::runtime_error("cannot limit descriptors");
    }
    NoFreeDescriptor(const NoFreeDescriptor&) = delete;
    NoFreeDescriptor& operator=(const NoFreeDescriptor&) = delete;
    ~NoFreeDescriptor() { ::setrlimit(RLIMIT_NOFILE, &_saved); }

private:
    rlimit _saved{};
};

// The file's permissions are taken away (mode 000). Root reads such a file all the same, so a
// root process also acts as the unprivileged "nobody" meanwhile (its saved user id brings it back).
class NoAccess {
public:
    explicit NoAccess(std::filesystem::path file) : _file(std::move(file)) {
        struct stat st {};
        if (::stat(_file.c_str(), &st) != 0) throw std::runtime_error("no file to take access from");
        _mode = st.st_mode & 07777;
        ::chmod(_file.c_str(), 0);
        if (::geteuid() == 0) {
            if (::setegid(kNobody) != 0 || ::seteuid(kNobody) != 0) throw std::runtime_error("cannot act as nobody");
            _wasRoot = true;
        }
    }
    NoAccess(const NoAccess&) = delete;
    NoAccess& operator=(const NoAccess&) = delete;
    ~NoAccess() {
        if (_wasRoot) {
            [[maybe_unused]] int u = ::seteuid(0);
            [[maybe_unused]] int g = ::setegid(0);
        }
        ::chmod(_file.c_str(), _mode);
    }

private:
    static constexpr uid_t kNobody = 65534;
    std::filesystem::path _file;
    mode_t _mode = 0644;
    bool _wasRoot = false;
};

// A file of `bytes` bytes that takes no room: a hole, read as zeros.
inline void MakeSparseFile(const std::filesystem::path& file, std::uintmax_t bytes) {
    {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) throw std::runtime_error("cannot make " + file.string());
        ::close(fd);
    }
    std::filesystem::resize_file(file, bytes);
}

} // namespace storage_test
