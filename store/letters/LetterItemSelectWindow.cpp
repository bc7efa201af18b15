/*
 * Opens the item choice and passes the outcome to the caller's callback. Open stores the callback,
 * fills the list and shows the window; a decide message, published by an item button, then runs
 * the callback and closes it. Cancelling by the close button or the background closes it without
 * calling back.
 */
#include "store/letters/LetterItemSelectWindow.h"

#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "store/letters/LetterItemDecideMessage.h"
#include "store/windows/StoreWindowCreate.h"

namespace Korvane::Scripts::Scenes::Store {

using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;

LetterItemSelectWindow* LetterItemSelectWindow::Create(engine::Transform* parent) {
    return CreateWindow<LetterItemSelectWindow>(AssetPath, parent);
}

void LetterItemSelectWindow::Awake() {
    _windowController = GetComponent<UI::WindowController>();
    Main::MessageSystem::Receive<LetterItemDecideMessage>()
        .Subscribe([this](const LetterItemDecideMessage& m) {
            // Calling an empty std::function would throw, so a window opened without a callback
            // just closes.
            if (_onItemSelected) _onItemSelected(m.ItemData);
            Close();
        })
        .AddTo(this);
    auto cancel = [this](engine::Unit) {
        Close();
        if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(Se::Cancel, 0.4f, 1);
    };
    // Subscribed once, so SetParts has to supply the close button before Awake.
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe(cancel).AddTo(this);
    if (_windowController) _windowController->OnBackgroundClickAsObservable().Subscribe(cancel).AddTo(this);
}

void LetterItemSelectWindow::Open(const MasterData::ItemData& correctItem, Callback onItemSelected) {
    _onItemSelected = std::move(onItemSelected);
    if (_letterItemList) {
        // Has to precede Reload, which picks the candidates by this item.
        _letterItemList->_correctItem = correctItem;
        _letterItemList->Reload();
    }
    if (_windowController) _windowController->Open();
}

void LetterItemSelectWindow::Close() {
    if (_windowController) _windowController->Close();
}

} // namespace Korvane::Scripts::Scenes::Store
