#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace marquet_backend {

struct BackendOptions {
    std::string host = "127.0.0.1";
    int port = 8470; // 0 picks a free port
    std::string dataFolder = "backend-data";
    std::string pagesFolder; // static pages; none served when empty
    int searchesPerAccountPerMinute = 10;
    int searchesPerAddressPerMinute = 30;
    int loginsPerMinute = 30; // per account and per address
    int readTimeoutSeconds = 5; // a body that stalls longer is dropped
    bool log = true;           // one line a request on stderr: method, route, status, latency
    // Milliseconds since the Unix epoch; every validity is measured on it.
    std::function<std::int64_t()> nowMs;
};

} // namespace marquet_backend
