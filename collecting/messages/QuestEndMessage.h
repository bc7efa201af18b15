/*
 * An empty signal: its type alone tells receivers what happened.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Collecting::Messages {

struct QuestEndMessage {
    static QuestEndMessage Create() { return QuestEndMessage{}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
