#pragma once

#include <deque>
#include <string>
#include <unordered_set>

#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"
#include "story/player/TalkEventPlayer.h"

namespace Korvane::Scripts::Scenes::Common::Event {

// The one way the game plays a talk event: framed by a start and an end message, it hands back
// the flags the event set. Requests made while an event plays wait their turn, in order.
class EventScreen : public CustomMonoBehaviour {
public:
    using FlagSet = std::unordered_set<std::string>;
    static constexpr std::string_view PrefabPath = "Prefabs/EventScreen.prefab";

    EventScreen() = default;
    EventScreen(const EventScreen& other) : CustomMonoBehaviour(other), _talkEventPlayer(other._talkEventPlayer) {}

    // Throws std::runtime_error naming the id when no event screen lives. A request cancelled
    // while it waits is dropped without messages.
    static engine::Task<FlagSet> PlayAsync(std::string eventId, engine::CancellationToken token);
    // The event's flags start from `presetFlags`.
    static engine::Task<FlagSet> PlayAsync(std::string eventId, FlagSet presetFlags, engine::CancellationToken token);

    // The screen made last, or null.
    static EventScreen* Instance();
    Marquet::TalkEventPlayer* talkEventPlayer() const { return _talkEventPlayer.get(); }
    void SetTalkEventPlayer(Marquet::TalkEventPlayer* player) { _talkEventPlayer = player; }
    // Requests waiting or playing.
    std::size_t PendingCount() const { return _queue.size(); }

protected:
    void Awake() override;

private:
    static engine::Task<FlagSet> PlayRoutine(engine::Ref<EventScreen> self, std::string eventId, FlagSet presetFlags,
                                             engine::CancellationToken token);

    engine::Ref<Marquet::TalkEventPlayer> _talkEventPlayer;
    std::deque<int> _queue;
    int _nextTicket = 0;
};

} // namespace Korvane::Scripts::Scenes::Common::Event
