/*
 * Keeps the reported keys in a service of the current engine. A key's first report goes to
 * engine::ReportError, repeats are dropped, and without a current engine nothing is written or
 * remembered.
 */
#include "store/floor/FloorContentGaps.h"

#include <exception>
#include <set>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

struct ReportedGaps : engine::EngineService {
    std::set<std::string> keys;
};

} // namespace

void FloorContentGaps::Report(const std::string& key, const std::string& message) {
    engine::Engine* current = engine::Engine::TryCurrent();
    if (!current) return;
    auto& reported = current->Service<ReportedGaps>();
    if (!reported.keys.insert(key).second) return;
    engine::ReportError(std::make_exception_ptr(std::runtime_error(message)), "store floor");
}

} // namespace Korvane::Scripts::Scenes::Store
