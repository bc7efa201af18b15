#pragma once

#include <memory>
#include <string>
#include <thread>

#include "backend/BackendOptions.h"

namespace marquet_backend {

// The game's backend: login by custom id, server time, upload links, blobs, catalog items with
// their search, and per-account data, as JSON over HTTP.
class BackendService {
public:
    static constexpr std::size_t MaxBlobBytes = 4u << 20;
    static constexpr std::size_t MaxJsonBytes = 64u << 10;

    explicit BackendService(BackendOptions options);
    ~BackendService();
    BackendService(const BackendService&) = delete;
    BackendService& operator=(const BackendService&) = delete;

    // Binds the address; false when it cannot. Port() is then the bound port.
    bool Bind();
    // Serves until Stop().
    void Run();
    // Bind() and Run() on a thread of its own.
    bool Start();
    void Stop();
    int Port() const;
    std::string Origin() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
    std::thread _thread;
};

} // namespace marquet_backend
