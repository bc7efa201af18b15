#include "services/notifications/MarquetNotificationSender.h"

#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "foundation/StringExtensions.h"
#include "services/notifications/LocalNotificationManager.h"

namespace Korvane::Marquet {

using Scripts::SaveData::Save;
using Scripts::Utility::Native::LocalNotificationManager;

engine::Task<> MarquetNotificationSender::RequestAuthorization(engine::Component&) {
    co_await LocalNotificationManager::Instance().RequestAuthorization();
}

bool MarquetNotificationSender::Authorized() { return LocalNotificationManager::Instance().Authorized(); }

void MarquetNotificationSender::Send() {
    Remove();
    if (!Authorized()) return;
    SendSoldOutNotification();
}

void MarquetNotificationSender::Remove() { LocalNotificationManager::Instance().RemoveAll(); }

void MarquetNotificationSender::SendSoldOutNotification() {
    if (!Save::Config().GetNotification()) return;
    const auto& sale = Save::BackgroundSale();
    if (!sale.IsStarted()) return;
    // A sale already running when the app left sells out sooner than its full length from now.
    engine::TimeSpan elapsed = sale.GetElapsedTime(engine::Engine::Current().clock().UtcNow());
    if (elapsed < engine::TimeSpan::Zero()) elapsed = engine::TimeSpan::Zero(); // a clock set back
    const engine::TimeSpan delay = sale.GetSaleTime() - elapsed;
    if (delay <= engine::TimeSpan::Zero()) return;
    LocalNotificationManager::Instance().Send("sold_out", "", StringExtensions::Localized("Notification/SoldOut"), delay);
}

} // namespace Korvane::Marquet
