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
    if (!SaveData::Save::DoSave(false)) {
        // The records stay dirty, so the next save writes them.
        engine::ReportError(std::make_exception_ptr(std::runtime_error("the save file could not be written")),
                            "AutoSave");
    }
    Marquet::MarquetNotificationSender::Send();
}

} // namespace Korvane::Scripts::Scenes::Main
