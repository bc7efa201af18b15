/*
 * Gives callers one object for notifications while the work is done by an ILocalNotification. Each
 * public method forwards unchanged to the implementation chosen in the constructor, so behaviour
 * on failure or refusal is the implementation's own.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/TimeSpan.h"
#include "engine/task/Task.h"
#include "foundation/SingletonBase.h"

namespace Korvane::Scripts::Utility::Native {

// The device's local notifications behind one small interface.
class LocalNotificationManager : public SingletonBase<LocalNotificationManager> {
public:
    class ILocalNotification {
    public:
        // Needed because the manager deletes the implementation through a pointer to this
        // interface.
        virtual ~ILocalNotification() = default;
        // Asks the player; ends once the question is over. Read the outcome with Authorized().
        virtual engine::Task<> RequestAuthorization() = 0;
        // `timeToFire` is a span of time, not a date.
        virtual void Send(const std::string& identifier, const std::string& title, const std::string& message,
                          engine::TimeSpan timeToFire) = 0;
        virtual void RemoveAll() = 0;
        virtual bool Authorized() const = 0;
    };

    LocalNotificationManager();

    engine::Task<> RequestAuthorization() { return _localNotification->RequestAuthorization(); }
    void Send(const std::string& identifier, const std::string& title, const std::string& message, engine::TimeSpan timeToFire) {
        _localNotification->Send(identifier, title, message, timeToFire);
    }
    void RemoveAll() { _localNotification->RemoveAll(); }
    bool Authorized() const { return _localNotification->Authorized(); }

private:
    // Filled by the constructor and not replaced, which is why the forwarding methods make no null
    // check.
    std::unique_ptr<ILocalNotification> _localNotification;
};

} // namespace Korvane::Scripts::Utility::Native
