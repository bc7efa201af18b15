/*
 * Runs the window that lists the letters and opens a tapped one. Taps arrive as LetterClickMessage
 * through MessageSystem, not from the list directly. When the letter's window starts to close, the
 * list is reloaded, so it follows what changed in the meantime. Awake makes the standing
 * subscriptions and ties them to this window with AddTo.
 */
#include "store/letters/LetterListWindow.h"

#include "foundation/MessageSystem.h"
#include "story/TutorialPlayer.h"
#include "store/letters/LetterClickMessage.h"
#include "store/letters/LetterWindow.h"
#include "store/windows/StoreWindowCreate.h"

namespace Korvane::Scripts::Scenes::Store {

using Common::TutorialPlayer;

LetterListWindow* LetterListWindow::Create(engine::Transform* parent) {
    return CreateWindow<LetterListWindow>(AssetPath, parent);
}

void LetterListWindow::Awake() {
    _windowController = GetComponent<UI::WindowController>();
    auto close = [this](engine::Unit) { Close(); };
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe(close).AddTo(this);
    if (_windowController) {
        _windowController->OnBackgroundClickAsObservable().Subscribe(close).AddTo(this);
        _windowController->OnDidOpenAsObservable()
            .Subscribe([this](engine::Unit) {
                // Started without waiting for it; the token cancels it when this window is
                // destroyed.
                TutorialPlayer::PlayIfNeeded(TutorialPlayer::TutorialKind::Letter, GetCancellationTokenOnDestroy())
                    .Forget();
            })
            .AddTo(this);
    }
    Main::MessageSystem::Receive<LetterClickMessage>()
        .Subscribe([this](const LetterClickMessage& m) {
            // The message carries a pointer, which is checked here because OpenLetterWindow takes
            // a reference.
            if (m.Letter) OpenLetterWindow(*m.Letter);
        })
        .AddTo(this);
}

engine::Observable<engine::Unit> LetterListWindow::OnWillCloseAsObservable() const {
    return _windowController->OnWillCloseAsObservable();
}

void LetterListWindow::Open() {
    if (_windowController) _windowController->Open();
    if (_letterList) _letterList->Reload();
}

void LetterListWindow::Close() {
    if (_windowController) _windowController->Close();
}

LetterWindow* LetterListWindow::OpenLetterWindow(const MasterData::LetterData& letter) {
    // Created under this window's own parent, so the two are siblings and the letter is not a
    // child of the list.
    LetterWindow* window = LetterWindow::Create(transform()->parent());
    window->Open(letter);
    window->OnWillCloseAsObservable()
        .Subscribe([this](engine::Unit) {
            if (_letterList) _letterList->Reload();
        })
        .AddTo(this);
    return window;
}

} // namespace Korvane::Scripts::Scenes::Store
