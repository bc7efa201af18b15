/*
 * Keeps messages as plain records that are appended one by one, read through a const reference and
 * dropped together.
 */
#pragma once

#include <string>
#include <vector>

#include "story/script/TalkEventCharacter.h"
#include "story/stage/EmotionSign.h"

namespace Korvane::Vellicor {

// The messages of the current play, in order.
class TalkEventLog {
public:
    struct Unit {
        std::string Name;
        std::string Message;
        Scripts::Scenes::Common::Event::EmotionSign::Kind EmotionSign{};
        // Not owned: the pattern must outlive the entry. Null when none was set.
        const TalkEventCharacter::EmotionPattern* EmotionPattern = nullptr;
    };

    void Add(Unit unit) { _units.push_back(std::move(unit)); }
    void Clear() { _units.clear(); }
    const std::vector<Unit>& Units() const { return _units; }

private:
    std::vector<Unit> _units;
};

} // namespace Korvane::Vellicor
