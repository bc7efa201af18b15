/*
 * Polls for the end of a fever once per frame, from a start message or from a fever already under
 * way in the save. The polling stops itself once the end is found, so an idle store costs no frame
 * work here.
 */
#include "store/FeverTimer.h"

#include "data/save/Save.h"
#include "engine/rx/Timers.h"
#include "foundation/MessageSystem.h"
#include "store/FeverStartMessage.h"
#include "store/StoreSaveUtility.h"

namespace Korvane::Scripts::Scenes::Store {

void FeverTimer::Awake() {
    Main::MessageSystem::Receive<FeverStartMessage>()
        .Subscribe([this](const FeverStartMessage&) { StartTimer(); })
        .AddTo(this);
    // A fever that ran when the store was left goes on.
    if (SaveData::Save::Store().GetFeverTime() > engine::TimeSpan()) StartTimer();
}

void FeverTimer::OnDestroy() { _timerDisposable.Dispose(); }

void FeverTimer::StartTimer() {
    // Drops an earlier watch first, so a second start does not leave two running side by side.
    _timerDisposable.Dispose();
    _isRunning = true;
    _timerDisposable = engine::EveryUpdate()
                           .Subscribe([this](int64_t) {
                               // The check is true once the fever has ended; until then the
                               // subscription stays for the next frame.
                               if (!StoreSaveUtility::CheckFeverEnd()) return;
                               _isRunning = false;
                               _timerDisposable.Dispose();
                           })
                           .AddTo(this);
}

} // namespace Korvane::Scripts::Scenes::Store
