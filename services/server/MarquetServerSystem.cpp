/*
 * Forwards start-up's questions to the supplied callbacks and keeps the last login's outcome,
 * which IsUnusable falls back on when it has no callback.
 */
#include "services/server/MarquetServerSystem.h"

namespace Korvane::Marquet::Server {

engine::Task<bool> MarquetServerSystem::Login(engine::CancellationToken token) {
    // Cleared before the wait, so a login that is still running or throws leaves the flag false.
    _isLoggedIn = false;
    if (!_backend.login) co_return false;
    _isLoggedIn = co_await _backend.login(token);
    co_return _isLoggedIn;
}

bool MarquetServerSystem::IsUnusable() const {
    if (_backend.isUnusable) return _backend.isUnusable();
    return !_isLoggedIn;
}

engine::Task<bool> MarquetServerSystem::CheckBackupTransferred() {
    if (!_backend.checkBackupTransferred) co_return false;
    co_return co_await _backend.checkBackupTransferred();
}

} // namespace Korvane::Marquet::Server
