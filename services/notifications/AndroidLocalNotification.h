#pragma once

#include "services/notifications/LocalNotificationManager.h"

namespace Korvane::Scripts::Utility::Native {

// The notifications over the runtime's notification service, on the game's one channel.
class AndroidLocalNotification : public LocalNotificationManager::ILocalNotification {
public:
    static constexpr const char* ChannelId = "channel_default";

    AndroidLocalNotification();

    engine::Task<> RequestAuthorization() override;
    void Send(const std::string& identifier, const std::string& title, const std::string& message,
              engine::TimeSpan timeToFire) override;
    void RemoveAll() override;
    bool Authorized() const override;
};

} // namespace Korvane::Scripts::Utility::Native
