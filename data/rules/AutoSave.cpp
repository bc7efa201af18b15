#include "data/rules/AutoSave.h"

#include <exception>
#include <stdexcept>

#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "services/notifications/MarquetNotificationSender.h"
#include "store/StoreSaveUtility.h"

namespace Korvane::Scripts::Scenes::Main {

void AutoSave::OnApplicationPause(bool paused) {
    if (!paused) {
        Marquet::MarquetNotificationSender::Remove();
        return;
    }
    if (!SaveUtility::TutorialFinished()) return;
    Store::StoreSaveUtility::StartBackgroundSale();
    // A failed write is reported by the save file; the records stay dirty for the next save.
    SaveData::Save::DoSave(false);
    Marquet::MarquetNotificationSender::Send();
}

} // namespace Korvane::Scripts::Scenes::Main
