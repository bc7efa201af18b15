/*
 * Runs the backend as a console program: flags fill the options, the service binds, prints where
 * it listens, and serves on the main thread until SIGINT or SIGTERM stops it. The handlers reach
 * the service through a file-level pointer, set after a successful bind and cleared once Run
 * returns. The exit code is 2 for bad usage, 1 for a failed bind or an exception, and 0 after a
 * normal stop.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "backend/BackendService.h"

namespace {

marquet_backend::BackendService* running = nullptr;

void OnSignal(int) {
    if (running) running->Stop();
}

int Usage() {
    std::fprintf(stderr,
                 "usage: marquet_backend [--host H] [--port P (0: any)] [--data FOLDER] [--pages FOLDER]\n"
                 "                       [--searches-per-account N] [--searches-per-address N] [--logins N] [--quiet]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    marquet_backend::BackendOptions options;
    options.pagesFolder = MARQUET_BACKEND_PAGES;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i onto the argument it reads, so a flag and its value are consumed together; a
        // flag in last place gets null, which ends in Usage.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--quiet") options.log = false;
        else if (!(v = value())) return Usage();
        else if (arg == "--host") options.host = v;
        else if (arg == "--port") options.port = std::atoi(v);
        else if (arg == "--data") options.dataFolder = v;
        else if (arg == "--pages") options.pagesFolder = v;
        else if (arg == "--searches-per-account") options.searchesPerAccountPerMinute = std::atoi(v);
        else if (arg == "--searches-per-address") options.searchesPerAddressPerMinute = std::atoi(v);
        else if (arg == "--logins") options.loginsPerMinute = std::atoi(v);
        else return Usage();
    }
    try {
        marquet_backend::BackendService service(options);
        if (!service.Bind()) {
            std::fprintf(stderr, "cannot listen on %s:%d\n", options.host.c_str(), options.port);
            return 1;
        }
        // The tests read the chosen port from this line.
        std::printf("listening on %s\n", service.Origin().c_str());
        // Piped output is usually held in a buffer, and Run blocks, so a waiting reader might not
        // see the line without this flush.
        std::fflush(stdout);
        running = &service;
        std::signal(SIGINT, OnSignal);
        std::signal(SIGTERM, OnSignal);
        service.Run();
        running = nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "marquet_backend: %s\n", e.what());
        return 1;
    }
    return 0;
}
