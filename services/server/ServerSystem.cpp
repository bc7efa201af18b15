/*
 * Signs the player in, reads the server time, and loads and stores user data. Login, GetUserData
 * and SetUserData start a request and return without its result; the request waits a frame and
 * later publishes its outcome through a stream of its own. GetCurrentDate is awaited directly. The
 * connection is shared with the backup helper, so the session a login stores serves both.
 */
#include "services/server/ServerSystem.h"

#include "services/settings/ServiceSettings.h"

#include "engine/core/Engine.h"

namespace Korvane::Scripts {

using nlohmann::json;

namespace {

json LoginRequest(const std::string& userId) { return json{{"customId", userId}, {"createAccount", true}}; }
json KeysRequest(const std::vector<std::string>& keys) { return json{{"keys", keys}}; }
json DataRequest(const std::map<std::string, std::string>& values) { return json{{"data", values}}; }
std::optional<engine::DateTime> TimeOf(const json& body, const char* name) {
    auto it = body.is_object() ? body.find(name) : body.end();
    return it == body.end() ? std::nullopt : BackendConnection::ParseTime(*it);
}

} // namespace

std::string ServerSystem::DefaultOrigin() { return ::Korvane::Marquet::Settings::ServiceSettings::Current().backend; }

// Members are built in declaration order, so _connection has to be declared before _backupUtility,
// which is given it.
ServerSystem::ServerSystem(std::string origin)
    : _connection(std::make_shared<BackendConnection>(std::move(origin))), _backupUtility(_connection) {}

void ServerSystem::Login() {
    // Without a user id nothing is sent and _onLogin stays silent, so subscribers do not get a
    // false either.
    if (_userId.empty()) return;
    SendLogin(_userId).Forget();
}

engine::Task<> ServerSystem::SendLogin(std::string userId) {
    co_await engine::NextFrame();
    // The id is the account's secret: it goes in the body only.
    BackendConnection::Answer answer = co_await _connection->Post("/login", LoginRequest(userId), false);
    auto token = answer.body.is_object() ? answer.body.find("sessionToken") : answer.body.end();
    // An empty token counts as a failure, since HasSession reads an empty session as none. A
    // failed login leaves the earlier session in place.
    const bool ok = answer.error.empty() && token != answer.body.end() && token->is_string() && !token->get<std::string>().empty();
    if (ok) _connection->SetSession(token->get<std::string>());
    _onLogin.OnNext(ok);
}

engine::Task<engine::DateTime> ServerSystem::GetCurrentDate() {
    BackendConnection::Answer answer = co_await _connection->Get("/time");
    if (answer.error.empty()) {
        if (auto time = TimeOf(answer.body, "time")) co_return *time;
    }
    // An error answer or an unreadable time falls back to the device clock, and the caller cannot
    // tell which one it got.
    co_return engine::Engine::Current().clock().UtcNow();
}

void ServerSystem::GetUserData(std::vector<std::string> keys) { SendGetUserData(std::move(keys)).Forget(); }

void ServerSystem::SetUserData(std::map<std::string, std::string> values) { SendSetUserData(std::move(values)).Forget(); }

engine::Task<> ServerSystem::SendGetUserData(std::vector<std::string> keys) {
    co_await engine::NextFrame();
    BackendConnection::Answer answer = co_await _connection->Post("/user-data/get", KeysRequest(keys));
    auto data = answer.body.is_object() ? answer.body.find("data") : answer.body.end();
    // Having no data at all is reported like a failed request: both publish nullopt.
    if (!answer.error.empty() || data == answer.body.end() || !data->is_object() || data->empty()) {
        _onGetUserData.OnNext(std::nullopt);
        co_return;
    }
    std::map<std::string, UserDataRecord> records;
    for (const auto& [key, record] : data->items()) {
        auto value = record.is_object() ? record.find("value") : record.end();
        // A record without a text value is skipped, so the published map can lack keys that were
        // asked for, or even be empty.
        if (value == record.end() || !value->is_string()) continue;
        records[key] = UserDataRecord{value->get<std::string>(), TimeOf(record, "lastUpdated").value_or(engine::DateTime::MinValue())};
    }
    _onGetUserData.OnNext(std::move(records));
}

engine::Task<> ServerSystem::SendSetUserData(std::map<std::string, std::string> values) {
    co_await engine::NextFrame();
    BackendConnection::Answer answer = co_await _connection->Post("/user-data/set", DataRequest(values));
    _onSetUserData.OnNext(answer.error.empty());
}

} // namespace Korvane::Scripts
