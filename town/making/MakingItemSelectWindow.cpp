/*
 * Runs the window in which a shop's product is picked, mostly by reacting to messages. A decide
 * message opens a detail window, and a start message closes this one, so neither the list nor the
 * detail window needs a pointer to it. Open passes the shop to the list and then shows the window.
 */
#include "town/making/MakingItemSelectWindow.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/AddressableManager.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "town/making/MakingDetailWindow.h"
#include "town/making/MakingItemDecideMessage.h"
#include "town/making/MakingStartMessage.h"

namespace Korvane::Scripts::Scenes::Store {

MakingItemSelectWindow* MakingItemSelectWindow::Create(engine::Transform* parent) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<MakingItemSelectWindow>(AssetPath);
    return engine::Instantiate(*prefab, parent, false);
}

void MakingItemSelectWindow::SetParts(MakingItemList* makingItemList, UI::CustomButton* closeButton) {
    _makingItemList = makingItemList;
    _closeButton = closeButton;
}

void MakingItemSelectWindow::Awake() {
    _windowController = GetComponent<UI::WindowController>();
    engine::Ref<MakingItemSelectWindow> self(this);
    Main::MessageSystem::Receive<MakingItemDecideMessage>().Subscribe([self](const MakingItemDecideMessage& m) {
        if (!self) return;
        // The detail window becomes a sibling under the same parent, not a child of this window.
        // The message's recipe pointer is dereferenced here, so a sender must set it.
        MakingDetailWindow::Create(self->transform()->parent())->Open(*m.RecipeData);
    }).AddTo(this);
    Main::MessageSystem::Receive<MakingStartMessage>().Subscribe([self](const MakingStartMessage&) {
        if (self) self->Close();
    }).AddTo(this);
    // Shared by the button and the background. The cancel sound belongs to this path alone, so
    // closing through a start message doesn't play it.
    auto cancel = [self](engine::Unit) {
        if (!self) return;
        if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(Common::Audio::Se::Cancel, 0.4f, 1);
        self->Close();
    };
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe(cancel).AddTo(this);
    if (_windowController) _windowController->OnBackgroundClickAsObservable().Subscribe(cancel).AddTo(this);
}

void MakingItemSelectWindow::Open(const MasterData::ShopData& shopData) {
    // The list gets its shop before the window opens, so it has its products when it comes into
    // view.
    if (_makingItemList) _makingItemList->SetShopData(shopData);
    if (_windowController) _windowController->Open();
}

void MakingItemSelectWindow::Close() {
    if (_windowController) _windowController->Close();
}

} // namespace Korvane::Scripts::Scenes::Store
