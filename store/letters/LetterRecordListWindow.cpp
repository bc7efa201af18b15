/*
 * Runs the window of answered letters and opens a tapped one for rereading. It follows the same
 * path as the letter list window: a cell publishes LetterClickMessage, the handler set up in Awake
 * opens a record window, and the list reloads when that window starts to close. It plays no
 * tutorial on opening.
 */
#include "store/letters/LetterRecordListWindow.h"

#include "foundation/MessageSystem.h"
#include "store/letters/LetterClickMessage.h"
#include "store/windows/StoreWindowCreate.h"
#include "store/letters/LetterRecordWindow.h"

namespace Korvane::Scripts::Scenes::Store {

LetterRecordListWindow* LetterRecordListWindow::Create(engine::Transform* parent) {
    return CreateWindow<LetterRecordListWindow>(AssetPath, parent);
}

void LetterRecordListWindow::Awake() {
    _windowController = GetComponent<UI::WindowController>();
    auto close = [this](engine::Unit) { Close(); };
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe(close).AddTo(this);
    if (_windowController) _windowController->OnBackgroundClickAsObservable().Subscribe(close).AddTo(this);
    // The subscription lasts as long as this window, not just while it is open, since AddTo ties
    // it to the object.
    Main::MessageSystem::Receive<LetterClickMessage>()
        .Subscribe([this](const LetterClickMessage& m) {
            if (m.Letter) OpenLetterRecordWindow(*m.Letter);
        })
        .AddTo(this);
}

engine::Observable<engine::Unit> LetterRecordListWindow::OnWillCloseAsObservable() const {
    return _windowController->OnWillCloseAsObservable();
}

void LetterRecordListWindow::Open() {
    if (_windowController) _windowController->Open();
    // Filled on each Open, so letters answered since the last time are included.
    if (_letterList) _letterList->Reload();
}

void LetterRecordListWindow::Close() {
    if (_windowController) _windowController->Close();
}

LetterRecordWindow* LetterRecordListWindow::OpenLetterRecordWindow(const MasterData::LetterData& letter) {
    // Placed beside this window under the same parent; the letter is handed over by Open, as
    // Create knows only the parent.
    LetterRecordWindow* window = LetterRecordWindow::Create(transform()->parent());
    window->Open(letter);
    window->OnWillCloseAsObservable()
        .Subscribe([this](engine::Unit) {
            if (_letterList) _letterList->Reload();
        })
        .AddTo(this);
    return window;
}

} // namespace Korvane::Scripts::Scenes::Store
