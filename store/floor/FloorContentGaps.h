#pragma once

#include <string>

namespace Korvane::Scripts::Scenes::Store {

// Content a visit needs but the master data lacks (a transferred save, an edited sheet): the visit
// goes on without it and the gap is written to the error log once per run.
class FloorContentGaps {
public:
    FloorContentGaps() = delete;

    // Reports `message` unless a gap of the same key was reported in this run already.
    static void Report(const std::string& key, const std::string& message);
};

} // namespace Korvane::Scripts::Scenes::Store
