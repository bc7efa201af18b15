/*
 * Keeps a schedule of notices in memory, mirrors it to a JSON file and delivers what has fallen
 * due once per frame. The file is read once, on first use, and Load must run before _pending is
 * read or changed. Each change to the schedule rewrites the whole file through Store. Poll drives
 * the rest: it answers queued permission requests, then takes due notices off the schedule, saves,
 * and hands them out.
 */
#include "engine/device/DesktopLocalNotifications.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace engine {

// The hook captures this, and _hook is the last member declared, so the state Poll uses is
// constructed before it and destroyed after it.
DesktopLocalNotifications::DesktopLocalNotifications(std::optional<std::filesystem::path> path, bool permitted)
    : _path(std::move(path)), _permitted(permitted), _hook(FramePhase::Scheduler, [this] { Poll(); })
{
}

const std::filesystem::path& DesktopLocalNotifications::Path() const
{
    // Resolved once and then kept, so a later change of the data folder does not move the
    // schedule.
    if (!_path)
        _path = DataFolder::Path() / FileName;
    return *_path;
}

void DesktopLocalNotifications::Load() const
{
    if (_loaded)
        return;
    // Set before reading, so a missing or unreadable file counts as an empty schedule and is not
    // tried again every frame.
    _loaded = true;
    const std::optional<std::string> text = AtomicFile::Read(Path());
    if (!text)
        return;
    // With exceptions turned off, malformed text yields a discarded value, which fails the array
    // test below.
    const nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_array())
        return;
    for (const nlohmann::json& entry : root) {
        // An entry that does not read whole is dropped; the others still fire.
        if (!entry.is_object())
            continue;
        auto text_of = [&](const char* key) -> std::optional<std::string> {
            const auto it = entry.find(key);
            if (it == entry.end() || !it->is_string())
                return std::nullopt;
            return it->get<std::string>();
        };
        const auto identifier = text_of("identifier");
        const auto title = text_of("title");
        const auto body = text_of("text");
        const auto channel = text_of("channel");
        const auto fire = text_of("fireTime");
        const std::optional<DateTime> fireTime = fire ? DateTime::Parse(*fire) : std::nullopt;
        if (!identifier || !title || !body || !channel || !fireTime)
            continue;
        _pending.push_back({*identifier, *title, *body, *channel, *fireTime});
    }
}

void DesktopLocalNotifications::Store() const
{
    nlohmann::json root = nlohmann::json::array();
    for (const ScheduledNotification& n : _pending) {
        // These keys must match the ones Load looks up, since an entry lacking any of them is
        // dropped there.
        root.push_back({{"identifier", n.identifier},
                        {"title", n.title},
                        {"text", n.text},
                        {"channel", n.channelId},
                        {"fireTime", n.fireTime.ToString()}});
    }
    // A failed write leaves the schedule in memory; it still fires while the game runs.
    AtomicFile::Write(Path(), root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

void DesktopLocalNotifications::RegisterChannel(const NotificationChannel& channel)
{
    // Registering a known id replaces that channel in place. Channels stay in memory and are not
    // written to the file.
    const auto it = std::find_if(_channels.begin(), _channels.end(),
                                 [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it != _channels.end())
        *it = channel;
    else
        _channels.push_back(channel);
}

void DesktopLocalNotifications::Schedule(const std::string& identifier, const std::string& title,
                                         const std::string& text, TimeSpan delay, const std::string& channelId)
{
    Load();
    // A zero or negative delay is already due, so the next Poll delivers it.
    const DateTime fireTime = Now() + delay;
    // An identifier appears at most once after this call: scheduling "a" for 10 s and then for 60
    // s leaves only the later entry.
    std::erase_if(_pending, [&](const ScheduledNotification& n) { return n.identifier == identifier; });
    _pending.push_back({identifier, title, text, channelId, fireTime});
    Store();
}

void DesktopLocalNotifications::CancelAll()
{
    // Marks the file as read, so that a later first Load cannot bring old entries back if the
    // write below fails.
    Load();
    _pending.clear();
    Store();
}

void DesktopLocalNotifications::RequestPermission(std::function<void(bool granted)> onDone)
{
    // Answered by the next Poll, so the callback does not run inside this call.
    _permissionRequests.push_back(std::move(onDone));
}

std::vector<ScheduledNotification> DesktopLocalNotifications::Pending() const
{
    Load();
    return _pending;
}

void DesktopLocalNotifications::Poll()
{
    std::vector<std::function<void(bool)>> answers;
    // Swapping first means a callback that asks again joins the next batch instead of altering the
    // list being walked.
    answers.swap(_permissionRequests);
    for (auto& answer : answers) {
        if (answer)
            answer(_permitted);
    }

    Load();
    if (_pending.empty())
        return;
    const DateTime now = Now();
    std::vector<ScheduledNotification> due;
    // Due notices are copied out as they are erased; a fire time equal to now counts as due.
    std::erase_if(_pending, [&](const ScheduledNotification& n) {
        if (n.fireTime > now)
            return false;
        due.push_back(n);
        return true;
    });
    if (due.empty())
        return;
    // Stable, so notices with the same fire time keep their order in the schedule.
    std::stable_sort(due.begin(), due.end(),
                     [](const ScheduledNotification& a, const ScheduledNotification& b) { return a.fireTime < b.fireTime; });
    // Off the schedule before anyone hears of them, so a handler that schedules or cancels sees
    // the state after delivery.
    Store();
    // Off the schedule already: a notice nobody shows would be lost without a trace.
    for (const ScheduledNotification& n : due) {
        if (_onDelivered)
            _onDelivered(n);
        else
            std::fprintf(stderr, "notification: %s%s%s\n", n.title.c_str(), n.title.empty() ? "" : ": ",
                         n.text.c_str());
    }
}

} // namespace engine
