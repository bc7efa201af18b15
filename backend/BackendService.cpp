/*
 * Serves a JSON and file API over HTTP that hands an uploaded file from one account to another by
 * a six-character code. Route wraps each handler: it purges now and then, runs the handler and
 * turns a thrown Refusal into the answer. The steps build on each other through database rows: an
 * upload link is filled, an item names the blob, a search by another account lets it download, and
 * the download lets it create the marker that marks the code as taken over. Handlers run on pool
 * threads, and Bind must succeed before Run.
 */
#include "backend/BackendService.h"

#include <httplib.h>
#include <sys/socket.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <regex>

#include "backend/BackendDatabase.h"
#include "backend/Crypto.h"

namespace marquet_backend {
namespace {

using json = nlohmann::json;

// Times and durations are in milliseconds, so 15 * Minute is 900,000.
constexpr std::int64_t Minute = 60'000;
constexpr std::int64_t UploadValidity = 15 * Minute;
constexpr std::int64_t MarkerValidity = 365LL * 24 * 60 * Minute;
constexpr std::int64_t LinkValidity = 10 * Minute;
constexpr std::int64_t SessionIdle = 30LL * 24 * 60 * Minute;
constexpr const char* Alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ123456789";
// A title made of a code and this suffix, such as "ABC234:Consumed", denotes a marker.
constexpr const char* ConsumedSuffix = ":Consumed";

// A failure the client is told about: status and the "error" text.
struct Refusal {
    int status;
    std::string error;
};

// Writes UTC with milliseconds: 1500 becomes "1970-01-01T00:00:01.500Z". Expects a time that is
// not negative.
std::string IsoTime(std::int64_t ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    // The reentrant form fills a local struct, since handlers run on several threads at once.
    gmtime_r(&seconds, &tm);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms % 1000));
    return text;
}

// Upper-case digits are refused, so each id or token has just one accepted spelling.
bool IsLowerHex(const std::string& text, std::size_t length) {
    if (text.size() != length) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

bool IsPassCode(const std::string& text) {
    if (text.size() != 6) return false;
    for (char c : text) {
        // strchr also finds the terminating zero of the alphabet, so a zero byte has to be refused
        // separately.
        if (std::strchr(Alphabet, c) == nullptr || c == '\0') return false;
    }
    return true;
}

// Requests per key in the last minute.
class RateLimiter {
public:
    // Keeps a sliding window of accepted times, oldest first. With a limit of 2, calls at 0 and
    // 10,000 ms pass, one at 20,000 is refused, and one at 60,000 passes because the entry at 0
    // has left the window. Refused calls are not recorded, so retrying does not lengthen the wait.
    bool Allow(const std::string& key, int perMinute, std::int64_t now) {
        std::lock_guard lock(_mutex);
        std::deque<std::int64_t>& times = _times[key];
        while (!times.empty() && times.front() <= now - Minute) times.pop_front();
        if (static_cast<int>(times.size()) >= perMinute) return false;
        times.push_back(now);
        // Keys are otherwise never removed, so this drops the idle ones once the map is large. It
        // runs after the push, so the current key stays.
        if (_times.size() > 100'000) Sweep(now);
        return true;
    }

private:
    // The caller must hold the mutex. The last entry is the newest, so when it is too old the
    // whole queue is.
    void Sweep(std::int64_t now) {
        for (auto it = _times.begin(); it != _times.end();) {
            if (it->second.empty() || it->second.back() <= now - Minute) it = _times.erase(it);
            else ++it;
        }
    }
    std::mutex _mutex;
    std::map<std::string, std::deque<std::int64_t>> _times;
};

// Set at the start of a request and read by the logger on the same thread. A thread serves many
// requests, so both are reset for each one.
thread_local std::chrono::steady_clock::time_point requestStart;
thread_local const char* routePattern = nullptr;

} // namespace

struct BackendService::Impl {
    BackendOptions options;
    httplib::Server server;
    std::unique_ptr<BackendDatabase> db;
    RateLimiter limiter;
    // Stays 0 until Bind, and becomes -1 when binding fails.
    int port = 0;
    std::mutex purgeMutex;
    // Starting at 0 makes the first request purge.
    std::int64_t lastPurge = 0;

    std::int64_t Now() const { return options.nowMs(); }

    static json Body(const httplib::Request& req) {
        // The size is tested before parsing, so an oversized body costs no parsing work.
        if (req.body.size() > MaxJsonBytes) throw Refusal{413, "request too large"};
        // With exceptions turned off, bad JSON comes back as a discarded value, which the next
        // line refuses together with arrays and plain values.
        json body = json::parse(req.body, nullptr, false);
        if (body.is_discarded() || !body.is_object()) throw Refusal{400, "the body is not a JSON object"};
        return body;
    }
    static std::string Text(const json& body, const char* name) {
        auto it = body.find(name);
        if (it == body.end() || !it->is_string()) throw Refusal{400, std::string("\"") + name + "\" must be a string"};
        return it->get<std::string>();
    }

    // Returns the account behind the bearer token or throws a 401. Handlers call it first, before
    // they look at the body or an id.
    std::int64_t Authorised(const httplib::Request& req) {
        const std::string header = req.get_header_value("Authorization");
        const std::string prefix = "Bearer ";
        if (header.rfind(prefix, 0) != 0 || !IsLowerHex(header.substr(prefix.size()), 64)) {
            throw Refusal{401, "no session"};
        }
        // The database holds only digests of tokens, so the token is hashed before the lookup.
        // Session also refreshes the last use.
        auto account = db->Session(Sha256Hex(header.substr(prefix.size())), Now(), SessionIdle);
        if (!account) throw Refusal{401, "the session has ended"};
        return *account;
    }

    void PurgeNowAndThen() {
        // The lock is held during the purge, so requests arriving meanwhile wait here and then
        // find it done.
        std::lock_guard lock(purgeMutex);
        const std::int64_t now = Now();
        // The second half handles a clock that was set back: without it, purging would pause until
        // the clock had caught up again.
        if (now - lastPurge < Minute && now >= lastPurge) return;
        // Recorded before the purge, so one that throws is not tried again by every request in the
        // next minute.
        lastPurge = now;
        db->Purge(now, SessionIdle);
    }

    static void Answer(httplib::Response& res, int status, const json& body) {
        res.status = status;
        res.set_content(body.dump(), "application/json");
    }

    // Runs a route: a refusal becomes its answer, anything unexpected a 500.
    template <typename Handler>
    httplib::Server::Handler Route(const char* pattern, Handler handler) {
        // The lambda keeps the pattern pointer for as long as the server lives, so only string
        // literals may be passed.
        return [this, pattern, handler](const httplib::Request& req, httplib::Response& res) {
            // The logger prints this in place of the real path.
            routePattern = pattern;
            try {
                // Inside the try block, so a failing purge is answered with a 500 like any other
                // error.
                PurgeNowAndThen();
                handler(req, res);
            } catch (const Refusal& refusal) {
                Answer(res, refusal.status, json{{"error", refusal.error}});
            } catch (const std::exception&) {
                Answer(res, 500, json{{"error", "internal error"}});
            }
        };
    }

    // Contains the real port only after a successful Bind, because port 0 in the options means a
    // free one is picked.
    std::string Origin() const { return "http://" + options.host + ":" + std::to_string(port); }

    void Login(const httplib::Request& req, httplib::Response& res) {
        const std::int64_t now = Now();
        // The limit per address comes before any parsing. The one per account has to wait until
        // the id has been read.
        if (!limiter.Allow("login@" + req.remote_addr, options.loginsPerMinute, now)) throw Refusal{429, "too many logins"};
        json body = Body(req);
        const std::string customId = Text(body, "customId");
        if (!IsLowerHex(customId, 32)) throw Refusal{400, "\"customId\" must be 32 lower-case hex digits"};
        // An absent "createAccount" counts as true.
        bool create = true;
        if (auto it = body.find("createAccount"); it != body.end()) {
            if (!it->is_boolean()) throw Refusal{400, "\"createAccount\" must be a boolean"};
            create = it->get<bool>();
        }
        // The id itself is not stored. The account is found by this digest, and its first 16
        // digits serve as the support id.
        const std::string digest = Sha256Hex(customId);
        if (!limiter.Allow("login#" + digest, options.loginsPerMinute, now)) throw Refusal{429, "too many logins"};
        bool created = false;
        auto account = db->Account(digest, digest.substr(0, 16), create, now, &created);
        if (!account) throw Refusal{404, "no such account"};
        // The client gets the token only in this answer, since just its digest is kept. Each login
        // adds a session and leaves earlier ones valid.
        const std::string token = RandomHex(32);
        db->AddSession(Sha256Hex(token), *account, now);
        Answer(res, 200, json{{"sessionToken", token}, {"newlyCreated", created}});
    }

    void Time(const httplib::Request& req, httplib::Response& res) {
        // Called only for its refusal; the account is not needed.
        Authorised(req);
        Answer(res, 200, json{{"time", IsoTime(Now())}});
    }

    void UploadLinks(const httplib::Request& req, httplib::Response& res) {
        const std::int64_t account = Authorised(req);
        json body = Body(req);
        auto files = body.find("files");
        if (files == body.end() || !files->is_array() || files->empty() || files->size() > 8) {
            throw Refusal{400, "\"files\" must list one to eight files"};
        }
        json links = json::array();
        for (const json& file : *files) {
            if (!file.is_object()) throw Refusal{400, "a file must be an object"};
            // The name is checked and echoed back so that the client can match links to files; it
            // is not stored.
            const std::string name = Text(file, "fileName");
            if (name.empty() || name.size() > 200) throw Refusal{400, "bad \"fileName\""};
            // The same id is the row's key, the last part of the URL and the name of the file on
            // disk.
            const std::string id = RandomHex(16);
            db->AddBlob(id, account, Now());
            links.push_back({{"fileName", name}, {"id", id}, {"url", Origin() + "/blobs/" + id}});
        }
        Answer(res, 200, json{{"links", links}});
    }

    void PutBlob(const httplib::Request& req, httplib::Response& res) {
        const std::int64_t account = Authorised(req);
        const std::string id = req.matches[1];
        auto blob = db->FindBlob(id);
        // A link of another account gets the same answer as an unknown one, so the reply does not
        // reveal that it exists.
        if (!blob || blob->account != account) throw Refusal{404, "no such upload link"};
        if (blob->received) throw Refusal{409, "the upload link was used"};
        // A link aged exactly ten minutes still works.
        if (Now() - blob->issued > LinkValidity) throw Refusal{410, "the upload link has expired"};
        if (req.body.size() > MaxBlobBytes) throw Refusal{413, "the file is too large"};
        db->StoreBlob(id, req.body);
        Answer(res, 201, json::object());
    }

    void GetBlob(const httplib::Request& req, httplib::Response& res) {
        const std::int64_t account = Authorised(req);
        const std::string id = req.matches[1];
        auto blob = db->FindBlob(id);
        auto item = db->ItemOfBlob(id);
        // Allowed for the account that uploaded the blob, and for an account that found its item
        // through Search.
        const bool allowed = blob && (blob->account == account || (item && db->Found(account, item->id)));
        if (!allowed) throw Refusal{404, "no such file"};
        auto data = db->BlobData(id);
        if (!data) throw Refusal{404, "no such file"};
        // Recorded only for accounts other than the item's own. CreateItem demands this record
        // before it accepts a marker.
        if (item && item->account != account) db->AddDownload(account, item->code);
        res.status = 200;
        res.set_content(*data, "application/octet-stream");
    }

    // The received blobs of this account that no item names yet.
    std::string ContentBlob(const json& body, std::int64_t account) {
        auto contents = body.find("contents");
        // No contents and an empty list both give an empty string, meaning no file. Callers decide
        // whether that is acceptable.
        if (contents == body.end()) return "";
        if (!contents->is_array() || contents->size() > 1) throw Refusal{400, "\"contents\" must list at most one file"};
        if (contents->empty()) return "";
        if (!(*contents)[0].is_object()) throw Refusal{400, "a content must be an object"};
        const std::string id = Text((*contents)[0], "id");
        auto blob = IsLowerHex(id, 32) ? db->FindBlob(id) : std::nullopt;
        // Besides ownership and a finished upload, the blob must not yet belong to an item, so one
        // blob never serves two items.
        if (!blob || blob->account != account || !blob->received || db->BlobAttached(id)) {
            throw Refusal{400, "the content is not a file received from this account"};
        }
        return id;
    }

    static std::string Title(const json& body) {
        auto title = body.find("title");
        if (title == body.end() || !title->is_object()) throw Refusal{400, "\"title\" must be an object"};
        return Text(*title, "NEUTRAL");
    }

    json ItemJson(const BackendDatabase::Item& item) const {
        json contents = json::array();
        if (!item.blob.empty()) contents.push_back({{"id", item.blob}, {"url", Origin() + "/blobs/" + item.blob}});
        return json{{"id", item.id},
                    {"title", {{"NEUTRAL", item.marker ? item.code + ConsumedSuffix : item.code}}},
                    {"contents", contents},
                    {"creationDate", IsoTime(item.created)},
                    {"endDate", IsoTime(item.ends)}};
    }

    void CreateItem(const httplib::Request& req, httplib::Response& res) {
        const std::int64_t account = Authorised(req);
        json body = Body(req);
        const std::string title = Title(body);
        // "ABC234:Consumed" gives the code "ABC234" and a marker. "ABC2345" is seven characters
        // long without the suffix, so the test below refuses it.
        const bool marker = title.size() > 6 && title.substr(6) == ConsumedSuffix;
        const std::string code = title.substr(0, 6);
        if (!IsPassCode(code) || (title.size() != 6 && !marker)) throw Refusal{400, "the title is no pass code"};
        // The comparison needs a JSON boolean; the number 1 or the string "true" is refused.
        if (auto publish = body.find("publish"); publish == body.end() || *publish != true) {
            throw Refusal{400, "\"publish\" must be true"};
        }
        const std::string blob = ContentBlob(body, account);
        const std::int64_t now = Now();
        BackendDatabase::Item item{RandomHex(16), code, marker, account, now, now + (marker ? MarkerValidity : UploadValidity), blob};
        // A marker can be created once per code, carries no file and needs an earlier download by
        // this account. An upload instead needs a code that no stored item has, markers included.
        if (marker) {
            if (!blob.empty()) throw Refusal{400, "a marker has no contents"};
            if (db->HasMarker(code)) throw Refusal{409, "the backup was already taken over"};
            if (!db->Downloaded(account, code)) throw Refusal{403, "this account did not download the backup"};
        } else if (db->CodeHeld(code)) {
            throw Refusal{409, "the pass code is in use"};
        }
        db->AddItem(item);
        Answer(res, 200, ItemJson(item));
    }

    void ReplaceContents(const httplib::Request& req, httplib::Response& res) {
        const std::int64_t account = Authorised(req);
        json body = Body(req);
        const std::string code = Text(body, "code");
        if (!IsPassCode(code)) throw Refusal{400, "no pass code"};
        auto item = db->UploadItemOfCode(code);
        // UploadItemOfCode also returns items past their end, so the time is compared here.
        if (!item || item->ends <= Now()) throw Refusal{404, "no live item of this code"};
        if (item->account != account) throw Refusal{403, "not this account's item"};
        // Once a marker exists the contents can no longer be exchanged.
        if (db->HasMarker(code)) throw Refusal{409, "the backup was already taken over"};
        const std::string blob = ContentBlob(body, account);
        if (blob.empty()) throw Refusal{400, "no content"};
        db->SetItemBlob(item->id, blob);
        // Keeps the local copy in step with the row, since the answer is built from it.
        item->blob = blob;
        Answer(res, 200, ItemJson(*item));
    }

    void Search(const httplib::Request& req, httplib::Response& res) {
        const std::int64_t account = Authorised(req);
        const std::int64_t now = Now();
        // The address is tested first, and when it is refused the account's quota stays untouched.
        if (!limiter.Allow("search@" + req.remote_addr, options.searchesPerAddressPerMinute, now) ||
            !limiter.Allow("search#" + std::to_string(account), options.searchesPerAccountPerMinute, now)) {
            throw Refusal{429, "too many searches"};
        }
        json body = Body(req);
        const std::string code = Text(body, "search");
        if (!IsPassCode(code)) throw Refusal{400, "\"search\" must be 6 pass-code characters"};
        json items = json::array();
        for (const BackendDatabase::Item& item : db->LiveItems(code, now)) {
            // This record is what lets the account fetch the file in GetBlob. Markers have no
            // contents, so they need none.
            if (!item.marker) db->AddFound(account, item.id);
            items.push_back(ItemJson(item));
        }
        // A code without live items gives an empty list and status 200, not an error.
        Answer(res, 200, json{{"items", items}});
    }

    void GetUserData(const httplib::Request& req, httplib::Response& res) {
        const std::int64_t account = Authorised(req);
        json body = Body(req);
        std::vector<std::string> keys;
        // Leaving "keys" out, or sending an empty list, returns all of the account's data.
        if (auto it = body.find("keys"); it != body.end()) {
            if (!it->is_array() || it->size() > 100) throw Refusal{400, "\"keys\" must be a list"};
            for (const json& key : *it) {
                if (!key.is_string()) throw Refusal{400, "a key must be a string"};
                keys.push_back(key.get<std::string>());
            }
        }
        json data = json::object();
        for (const auto& [key, value] : db->UserData(account, keys)) {
            data[key] = {{"value", value.first}, {"lastUpdated", IsoTime(value.second)}};
        }
        Answer(res, 200, json{{"data", data}});
    }

    void SetUserData(const httplib::Request& req, httplib::Response& res) {
        const std::int64_t account = Authorised(req);
        json body = Body(req);
        auto data = body.find("data");
        if (data == body.end() || !data->is_object() || data->size() > 100) throw Refusal{400, "\"data\" must be an object"};
        // All values are checked before the write, so one wrong type leaves the stored data
        // unchanged.
        std::vector<std::pair<std::string, std::string>> values;
        for (const auto& [key, value] : data->items()) {
            if (!value.is_string()) throw Refusal{400, "a value must be a string"};
            values.emplace_back(key, value.get<std::string>());
        }
        db->SetUserData(account, values, Now());
        Answer(res, 200, json::object());
    }
};

BackendService::BackendService(BackendOptions options) : _impl(std::make_unique<Impl>()) {
    // Must be filled in before the options are moved, because Now calls it without testing it.
    if (!options.nowMs) {
        options.nowMs = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        };
    }
    _impl->options = std::move(options);
    Impl& impl = *_impl;
    std::filesystem::create_directories(impl.options.dataFolder);
    impl.db = std::make_unique<BackendDatabase>((std::filesystem::path(impl.options.dataFolder) / "marquet.sqlite3").string());

    httplib::Server& server = impl.server;
    // A keep-alive connection holds its thread: enough for the clients one service expects, no more.
    server.new_task_queue = [] { return new httplib::ThreadPool(64); };
    server.set_tcp_nodelay(true);
    server.set_read_timeout(impl.options.readTimeoutSeconds, 0);
    server.set_write_timeout(5, 0);
    server.set_keep_alive_timeout(5);
    server.set_keep_alive_max_count(100000);
    server.set_payload_max_length(MaxBlobBytes);
    // Covers exceptions thrown outside Route, which answers its own.
    server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Impl::Answer(res, 500, json{{"error", "internal error"}});
    });
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // httplib also calls this for error answers made by the handlers. Their body is already
        // set and must be kept, so only empty ones get a text.
        if (res.body.empty()) {
            const char* text = res.status == 413 ? "request too large" : res.status == 404 ? "not found" : "bad request";
            res.set_content(json{{"error", text}}.dump(), "application/json");
        }
    });
    server.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        requestStart = std::chrono::steady_clock::now();
        routePattern = nullptr;
        // Unhandled tells httplib to go on with normal routing.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    if (impl.options.log) {
        // Never the path, a header or a body: they can carry ids and tokens.
        server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - requestStart).count();
            std::fprintf(stderr, "%s %s %d %.2fms\n", req.method.c_str(), routePattern ? routePattern : "(other)",
                         res.status, ms);
        });
    }
    // Turns a member function into a plain handler. The reference stays valid because the server
    // holding it is itself part of the Impl.
    auto bind = [&impl](auto method) { return [&impl, method](const httplib::Request& q, httplib::Response& s) { (impl.*method)(q, s); }; };
    server.Post("/login", impl.Route("/login", bind(&Impl::Login)));
    server.Get("/time", impl.Route("/time", bind(&Impl::Time)));
    server.Post("/upload-links", impl.Route("/upload-links", bind(&Impl::UploadLinks)));
    // The pattern admits only 32 lower-case hex digits, the form BlobPath demands, so the captured
    // id can be used directly.
    server.Put(R"(/blobs/([0-9a-f]{32}))", impl.Route("/blobs/:id", bind(&Impl::PutBlob)));
    server.Get(R"(/blobs/([0-9a-f]{32}))", impl.Route("/blobs/:id", bind(&Impl::GetBlob)));
    server.Post("/items", impl.Route("/items", bind(&Impl::CreateItem)));
    server.Post("/items/contents", impl.Route("/items/contents", bind(&Impl::ReplaceContents)));
    server.Post("/search", impl.Route("/search", bind(&Impl::Search)));
    server.Post("/user-data/get", impl.Route("/user-data/get", bind(&Impl::GetUserData)));
    server.Post("/user-data/set", impl.Route("/user-data/set", bind(&Impl::SetUserData)));
    if (!impl.options.pagesFolder.empty()) server.set_mount_point("/pages", impl.options.pagesFolder);
}

// The thread has to be joined before the Impl it works on is destroyed.
BackendService::~BackendService() { Stop(); }

bool BackendService::Bind() {
    int listening = -1;
    // Must be set before binding, because httplib calls it when it creates the socket. This is
    // also how the descriptor needed for the listen call below is obtained.
    _impl->server.set_socket_options([&listening](socket_t sock) {
        listening = sock;
        // A custom callback replaces the default one, so the defaults are applied by hand.
        httplib::default_socket_options(sock);
    });
    // With port 0 the system picks the port, which Port and Origin then report.
    if (_impl->options.port == 0) _impl->port = _impl->server.bind_to_any_port(_impl->options.host);
    else _impl->port = _impl->server.bind_to_port(_impl->options.host, _impl->options.port) ? _impl->options.port : -1;
    // The library listens with a queue of five: a burst of clients would see connections dropped.
    if (_impl->port > 0 && listening >= 0) ::listen(listening, SOMAXCONN);
    return _impl->port > 0;
}

// Blocks until Stop is called, and needs a successful Bind first.
void BackendService::Run() { _impl->server.listen_after_bind(); }

// Returns once the server accepts requests, or false with no thread started when the port cannot
// be bound.
bool BackendService::Start() {
    if (!Bind()) return false;
    _thread = std::thread([this] { Run(); });
    // A stop before the server runs would be lost and leave the thread serving.
    while (!_impl->server.is_running()) std::this_thread::yield();
    return true;
}

// Can be called again, as the destructor does: after the first join the thread is no longer
// joinable. It must not be called from the server's own thread, which cannot join itself.
void BackendService::Stop() {
    _impl->server.stop();
    if (_thread.joinable()) _thread.join();
}

int BackendService::Port() const { return _impl->port; }

std::string BackendService::Origin() const { return _impl->Origin(); }

} // namespace marquet_backend
