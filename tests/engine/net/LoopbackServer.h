#pragma once

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace engine::testing {

// A real HTTP server on 127.0.0.1 (free port) in its own thread, with routes the tests need.
// "/slow" holds its answer until Release() or the server stops, so a client time-out can be shown.
class LoopbackServer {
public:
    struct Seen {
        std::string method;
        std::string path;
        std::string body;
        httplib::Headers headers;
    };

    LoopbackServer()
    {
        _server.Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
            Remember(req);
            res.set_header("X-Echo", req.get_header_value("X-Test"));
            res.set_content("world", "text/plain");
        });
        _server.Put("/upload", [this](const httplib::Request& req, httplib::Response& res) {
            Remember(req);
            res.status = 201;
            res.set_content("stored " + std::to_string(req.body.size()), "text/plain");
        });
        _server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(_mutex);
            _released.wait_for(lock, std::chrono::seconds(5), [this] { return _release; });
            res.set_content("late", "text/plain");
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0)
            throw std::runtime_error("cannot bind a loopback port");
        _thread = std::thread([this] {
            _server.listen_after_bind();
            _listenEnded = true;
        });
        // stop() is only heard once the accept loop runs; a test quicker than the thread's start
        // would otherwise leave the server running forever.
        while (!_server.is_running() && !_listenEnded)
            std::this_thread::yield();
    }

    ~LoopbackServer()
    {
        Release();
        _server.stop();
        _thread.join();
    }

    int Port() const { return _port; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    void Release()
    {
        std::lock_guard lock(_mutex);
        _release = true;
        _released.notify_all();
    }

    Seen Last()
    {
        std::lock_guard lock(_mutex);
        return _last;
    }

private:
    void Remember(const httplib::Request& req)
    {
        std::lock_guard lock(_mutex);
        _last = {req.method, req.path, req.body, req.headers};
    }

    httplib::Server _server;
    int _port = 0;
    std::atomic<bool> _listenEnded{false};
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _released;
    bool _release = false;
    Seen _last;
};

} // namespace engine::testing
