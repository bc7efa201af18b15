/*
 * Remembers which operation and file pairs have already been reported, and logs a failure only
 * when its pair is new.
 */
#include "data/save/serializer/SaveFileReport.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace Korvane::Scripts::SaveData::Serializer {

void SaveFileReport::Failed(Kind kind, const std::string& filePath, const std::string& message) {
    // The second member of the result is false when the pair was already in the set.
    if (!_reported.emplace(kind, filePath).second) return;
    engine::ReportError(std::make_exception_ptr(std::runtime_error(message)), "save file");
}

// Erasing an absent pair does nothing, so this may follow every success.
void SaveFileReport::Succeeded(Kind kind, const std::string& filePath) { _reported.erase({kind, filePath}); }

} // namespace Korvane::Scripts::SaveData::Serializer
