/*
 * Lets the player pick one item and hands it to the callback given to Open. Create makes the
 * window, Open fills the list and shows it, and then a decide message or a cancel ends it through
 * Close. Both ways out share the _isClosing flag, so whichever comes first wins and the callback
 * runs at most once.
 */
#include "store/windows/SellingItemSelectWindow.h"

#include "store/windows/StoreWindowCreate.h"

#include "engine/core/GameObject.h"
#include "foundation/AddressableManager.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/effects/TouchIndicator.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "store/SellingItemSelectWindowOpenMessage.h"
#include "store/windows/SellingItemDecideMessage.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

void PlaySe(Common::Audio::Se se, float volume) {
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(se, volume, 1);
}

} // namespace

SellingItemSelectWindow* SellingItemSelectWindow::Create(engine::Transform* parent) {
    return CreateWindow<SellingItemSelectWindow>(AssetPath, parent);
}

void SellingItemSelectWindow::Awake() {
    // Looked up here, so Awake has to run before Open for the window to open and for background
    // clicks to be heard.
    _windowController = GetComponent<UI::WindowController>();
    Main::MessageSystem::Receive<SellingItemDecideMessage>()
        .Where([this](const SellingItemDecideMessage& m) { return !_isClosing && m.ItemData; })
        .Subscribe([this](const SellingItemDecideMessage& m) {
            // One choice per window: the hold that decided may still end in a click.
            _isClosing = true;
            if (_onItemSelected) _onItemSelected(*m.ItemData);
            PlaySe(Common::Audio::Se::Ok, 0.7f);
            Close();
        })
        .AddTo(this);
    // Shared by the close button and the background; the callback is not told of a cancel.
    auto cancel = [this](engine::Unit) {
        if (_isClosing) return;
        _isClosing = true;
        Close();
        PlaySe(Common::Audio::Se::Cancel, 0.4f);
    };
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe(cancel).AddTo(this);
    if (_windowController) _windowController->OnBackgroundClickAsObservable().Subscribe(cancel).AddTo(this);
}

void SellingItemSelectWindow::Open(OnItemSelected onItemSelected) {
    Common::TouchIndicator::Hide();
    _onItemSelected = std::move(onItemSelected);
    // Reads the stock and the sort order before the window is shown.
    if (_sellingItemList) _sellingItemList->Reload();
    if (_windowController) _windowController->Open();
    Main::SceneTabBar::Hide(true);
    Main::MessageSystem::Publish(SellingItemSelectWindowOpenMessage{});
}

void SellingItemSelectWindow::Close() {
    // Set here as well for callers that close the window directly: a decision arriving later is
    // then ignored.
    _isClosing = true;
    if (_windowController) _windowController->Close();
    Main::SceneTabBar::Show();
}

} // namespace Korvane::Scripts::Scenes::Store
