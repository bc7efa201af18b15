#pragma once

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

#include <unistd.h>

namespace storage_test {

// A fresh folder per test, removed afterwards. On a RAM file system when there is one, so that
// the tests that flush to disk stay fast.
class TempFolder {
public:
    TempFolder() {
        std::error_code ec;
        std::filesystem::path root = "/dev/shm";
        if (!std::filesystem::is_directory(root, ec) || ::access(root.c_str(), W_OK) != 0)
            root = std::filesystem::temp_directory_path();
        std::string pattern = (root / "marquet-storage-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        _path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) names.insert(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path _path;
};

} // namespace storage_test
