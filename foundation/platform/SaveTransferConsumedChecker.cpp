/*
 * Shows the pass code of the last uploaded backup and, when a message asks for it, polls the
 * server until that backup has been transferred; then it switches the touch blocker on. Awake
 * stops early without a stored code, so no message is listened for. A check ends on success, on
 * destruction of the checker or when the retries run out.
 */
#include "foundation/platform/SaveTransferConsumedChecker.h"

#include <string>

#include "data/save/Save.h"
#include "data/save/records/Log.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Timers.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/RichText.h"
#include "foundation/MessageSystem.h"
#include "foundation/SaveTransferConsumeCheckMessage.h"
#include "foundation/StringExtensions.h"
#include "services/server/MarquetServerSystem.h"

namespace Korvane::Scripts::Scenes::_00_Main {

void SaveTransferConsumedChecker::Awake() {
    if (_touchBlocker) _touchBlocker->SetActive(false);
    const std::string passCode = std::get<0>(SaveData::Save::Log().GetLastUploadedBackupData());
    if (passCode.empty()) return;
    // The code comes from the save file: it must not add markup of its own.
    if (_textLabel)
        _textLabel->SetText(StringExtensions::Localized("System/DataTransferComplete", engine::EscapeRichText(passCode)));
    engine::Ref<SaveTransferConsumedChecker> self = this;
    // The subscription is made from a timer callback, not in Awake itself, so the checker may be
    // gone by then and is tested first.
    engine::Timer(0, engine::TimeKind::Scaled).First().Subscribe([self](int64_t) {
        if (!self) return;
        Main::MessageSystem::Receive<Main::SaveTransferConsumeCheckMessage>()
            .Where([self](const Main::SaveTransferConsumeCheckMessage&) { return self && !self->_isChecking; })
            .Subscribe([self](const Main::SaveTransferConsumeCheckMessage&) {
                if (self) self->CheckAsync().Forget();
            })
            .AddTo(self.get());
    }).AddTo(this);
}

engine::Task<> SaveTransferConsumedChecker::CheckAsync() {
    // Set before the first await, so the filter on the messages already drops a second request
    // while this check waits for the server.
    _isChecking = true;
    engine::Ref<SaveTransferConsumedChecker> self = this;
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    int count = 0;
    while (true) {
        const bool consumed = co_await Marquet::Server::MarquetServerSystem::Instance().CheckBackupTransferred();
        // The checker can be destroyed during the await, so its members must not be touched before
        // this test.
        if (!self) co_return;
        if (consumed) {
            if (self->_touchBlocker) self->_touchBlocker->SetActive(true);
            co_return;
        }
        try {
            co_await engine::Delay(RetrySeconds, engine::TimeKind::Scaled, token);
        } catch (const engine::OperationCanceledException&) {
            co_return;  // the checker went with its scene
        }
        // The first request is not counted as a retry: if MaxRetries were 3, the server would be
        // asked 4 times, with a wait after each, before giving up.
        if (++count > MaxRetries) co_return;
    }
}

} // namespace Korvane::Scripts::Scenes::_00_Main
