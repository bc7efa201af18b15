/*
 * Fills in the localized texts at Start, then sets off the dialog, the notice and the balloon line
 * without waiting for one before the next.
 */
#include "foundation/demo/KitGallery.h"

#include "foundation/StringExtensions.h"
#include "foundation/ui/InstantMessage.h"

namespace Korvane::Scripts::Demo {

namespace {

// Where the notice pops up: above the dialog's panel.
constexpr engine::Vector3 NoticePosition{0, 330, 0};

} // namespace

void KitGallery::Start() {
    for (auto& [label, key] : _terms)
        if (label) label->SetText(StringExtensions::Localized(key));
    AskAsync(this, GetCancellationTokenOnDestroy()).Forget();
    Scenes::Common::InstantMessage::Show(StringExtensions::Localized("TableUpgradeWindow/Upgrade"), NoticePosition);
    if (_balloon) _balloon->ShowAsync(StringExtensions::Localized("MakingWindow/LowEnergy"), GetCancellationTokenOnDestroy()).Forget();
}

// Static and given a Ref, because the gallery can be destroyed while the dialog waits for an
// answer; the check after co_await keeps the result from being written to a dead object. Until
// then lastResult stays empty.
engine::Task<> KitGallery::AskAsync(engine::Ref<KitGallery> self, engine::CancellationToken token) {
    UI::MessageWindow* dialog = UI::MessageWindow::Create();
    self->_dialog = dialog;
    dialog->EnableAction(StringExtensions::Localized("MakingWindow/CancelAction"),
                         StringExtensions::Localized("MakingWindow/CancelCancel"));
    const UI::MessageWindow::Result result =
        co_await dialog->Open(StringExtensions::Localized("MakingWindow/CancelMessage"), token);
    if (self) self->_lastResult = result;
}

} // namespace Korvane::Scripts::Demo
