#include "services/server/MarquetServerSystem.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/NetworkReachability.h"
#include "engine/rx/FirstAsync.h"

namespace Korvane::Marquet::Server {

using Scripts::SaveData::Save;
using Scripts::ServerSystem;

namespace {
constexpr const char* UserIdKey = "userId";

std::tuple<std::string, std::string, engine::DateTime> NoBackup() { return {"", "", engine::DateTime::MinValue()}; }
} // namespace

bool MarquetServerSystem::NetworkDisconnected() {
    return !engine::Engine::Current().Service<engine::NetworkReachability>().IsReachable();
}

std::string MarquetServerSystem::CreateUniqueId() {
    unsigned char bytes[16];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("no random bytes for a user id");
        }
        got += static_cast<std::size_t>(n);
    }
    static const char digits[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        id.push_back(digits[b >> 4]);
        id.push_back(digits[b & 0xF]);
    }
    return id;
}

void MarquetServerSystem::CreateUserIdIfNeeded() {
    engine::IPreferences& preferences = engine::Preferences();
    std::string id = preferences.GetString(UserIdKey);
    if (id.empty()) {
        id = CreateUniqueId();
        preferences.SetString(UserIdKey, id);
        preferences.Save();
    }
    Save::Config().SetUserId(id);
}

engine::Task<bool> MarquetServerSystem::Login(engine::CancellationToken token) {
    if (_backend.login) {
        _isLoggedIn = false;
        _isLoggedIn = co_await _backend.login(token);
        co_return _isLoggedIn;
    }
    if (NetworkDisconnected()) co_return false;
    _isLoggedIn = false;
    CreateUserIdIfNeeded();
    _serverSystem._userId = Save::Config().GetUserId();
    engine::Task<bool> first = engine::FirstAsync(_serverSystem.OnLogin(), token);
    _serverSystem.Login();
    _isLoggedIn = co_await std::move(first);
    co_return _isLoggedIn;
}

bool MarquetServerSystem::IsUnusable() const {
    if (_backend.isUnusable) return _backend.isUnusable();
    return !_isLoggedIn || NetworkDisconnected();
}

engine::Task<bool> MarquetServerSystem::SendBackup() {
    if (IsUnusable()) co_return false;
    const auto [code, created, expires] = Save::Log().GetLastUploadedBackupData();
    const std::string data = Save::ReadByteStringJson();
    // An empty payload is a save that could not be read: nothing would be moved.
    if (data.empty()) co_return false;
    if (!code.empty()) {
        const engine::DateTime now = co_await GetCurrentDate();
        if (now < expires) {
            // The code stays the same, its item takes the save as it is now.
            using Outcome = Scripts::Utility::Server::BackupUtility::ReplaceOutcome;
            const Outcome outcome = co_await _serverSystem.ReplaceBackup(code, data);
            if (outcome == Outcome::Replaced) co_return true;
            if (outcome == Outcome::Failed) co_return false;
        }
    }
    auto info = co_await _serverSystem.SendBackup(data);
    // An error, even one without a message, is a failure.
    if (info.Error) co_return false;
    Save::Log().SetLastUploadedBackupData({info.PassCode, info.CreatedAt, info.ExpiredAt});
    co_return true;
}

engine::Task<std::tuple<std::string, std::string, engine::DateTime>> MarquetServerSystem::ReceiveBackup(std::string passcode) {
    if (IsUnusable()) co_return NoBackup();
    auto result = co_await _serverSystem.ReceiveBackup(passcode);
    if (result.Error) co_return NoBackup();
    co_return std::make_tuple(passcode, result.Data, result.CreatedAt);
}

engine::Task<bool> MarquetServerSystem::CheckBackupTransferred() {
    if (_backend.checkBackupTransferred) co_return co_await _backend.checkBackupTransferred();
    const std::string code = std::get<0>(Save::Log().GetLastUploadedBackupData());
    if (code.empty() || IsUnusable()) co_return false;
    co_return co_await _serverSystem.CheckConsumed(code);
}

} // namespace Korvane::Marquet::Server
