/*
 * Records notices in memory and queues permission questions until Poll answers them.
 */
#include "engine/device/RecordingLocalNotifications.h"

#include <algorithm>

namespace engine {

void RecordingLocalNotifications::Schedule(const std::string& identifier, const std::string& title,
                                           const std::string& text, TimeSpan delay, const std::string& channelId)
{
    ScheduledNotification notice{identifier, title, text, channelId, Now() + delay};
    // Only _pending drops the older notice with this identifier; _scheduled keeps both.
    std::erase_if(_pending, [&](const ScheduledNotification& n) { return n.identifier == identifier; });
    _pending.push_back(notice);
    _scheduled.push_back(std::move(notice));
}

void RecordingLocalNotifications::RequestPermission(std::function<void(bool granted)> onDone)
{
    ++_permissionRequestCount;
    _questions.push_back(std::move(onDone));
}

void RecordingLocalNotifications::Poll()
{
    std::vector<std::function<void(bool)>> questions;
    // Emptying the queue first lets a callback ask again: its question waits for the next Poll.
    questions.swap(_questions);
    for (auto& question : questions) {
        // Set before the callback, so IsPermitted() already agrees inside it.
        _permitted = _answer;
        if (question)
            question(_answer);
    }
}

} // namespace engine
