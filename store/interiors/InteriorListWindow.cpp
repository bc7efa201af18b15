/*
 * Runs the interior window: it fills the buttons with one category's interiors and turns a tap
 * into either a change or a purchase. Taps and tab changes arrive as messages, subscribed to in
 * Awake for the life of the window. An owned interior goes straight to ChangeInterior; another
 * goes through PurchaseRoutine, which asks, takes the money and then joins the same
 * ChangeInterior. Awake must have collected the buttons before Open can fill them.
 */
#include "store/interiors/InteriorListWindow.h"

#include "data/master/MD.h"
#include "data/master/types/AchievementCategory.h"
#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/platform/PlatformUtility.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SystemText.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "store/interiors/InteriorChangeMessage.h"
#include "store/interiors/InteriorClickMessage.h"
#include "store/interiors/InteriorTabSelectedMessage.h"
#include "store/interiors/StoreInteriorChoice.h"
#include "store/windows/StoreWindowCreate.h"
#include "story/TutorialPlayer.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;
using Main::MessageSystem;
using MasterData::Types::AchievementCategory;
using MasterData::Types::InteriorCategory;
using SaveData::Save;

void PlaySe(Se se, float volume) {
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(se, volume, 1);
}

// Asked after a wait, when the window may have been destroyed while the routine still held its
// Ref.
bool Alive(const engine::Ref<InteriorListWindow>& self) { return self && self->IsAlive() && self->gameObject()->IsAlive(); }

} // namespace

InteriorListWindow* InteriorListWindow::Create(engine::Transform* parent) {
    return CreateWindow<InteriorListWindow>(AssetPath, parent);
}

void InteriorListWindow::Awake() {
    _windowController = GetComponent<UI::WindowController>();
    _buttons.clear();
    if (_interiorButtonNode) {
        for (auto* button : _interiorButtonNode->GetComponentsInChildren<InteriorButton>(true)) _buttons.emplace_back(button);
    }
    auto close = [this](engine::Unit) { Close(); };
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe(close).AddTo(this);
    if (_windowController) {
        _windowController->OnBackgroundClickAsObservable().Subscribe(close).AddTo(this);
        _windowController->OnDidOpenAsObservable()
            .Subscribe([this](engine::Unit) {
                Common::TutorialPlayer::PlayIfNeeded(Common::TutorialPlayer::TutorialKind::Interior,
                                                     GetCancellationTokenOnDestroy())
                    .Forget();
            })
            .AddTo(this);
    }
    MessageSystem::Receive<InteriorClickMessage>()
        .Subscribe([this](const InteriorClickMessage& m) {
            if (!m.Interior) return;
            if (!Save::StoreInteriors().GetBoughtFlag(m.Interior->Id())) {
                ConfirmPurchase(*m.Interior).Forget();
                return;
            }
            PlaySe(Se::Ok, 1);
            ChangeInterior(*m.Interior);
        })
        .AddTo(this);
    MessageSystem::Receive<InteriorTabSelectedMessage>()
        .Subscribe([this](const InteriorTabSelectedMessage& m) { SetupButtons(m.InteriorCategory); })
        .AddTo(this);
}

std::vector<UI::InteriorTab*> InteriorListWindow::tabs() const { return gameObject()->GetComponentsInChildren<UI::InteriorTab>(true); }

engine::Observable<engine::Unit> InteriorListWindow::OnWillCloseAsObservable() const {
    return _windowController->OnWillCloseAsObservable();
}

void InteriorListWindow::Open(InteriorCategory category) {
    // Filled before opening, so the window does not open with the previous category's buttons.
    SetupButtons(category);
    if (_windowController) _windowController->Open();
    // The tab of the category announces it, and looks chosen.
    for (auto* tab : tabs()) {
        if (tab->category() != category) continue;
        tab->Select();
        return;
    }
    // Reached only when no tab has the category, so listeners still hear of it.
    MessageSystem::Publish(InteriorTabSelectedMessage{category});
}

void InteriorListWindow::Close() {
    if (_windowController) _windowController->Close();
}

// Pairs rows with buttons by index. With 6 buttons and 4 rows, buttons 0 to 3 are set up and 4 and
// 5 cleared; with more rows than buttons, the extra rows are not shown.
void InteriorListWindow::SetupButtons(InteriorCategory category) {
    const auto rows = MasterData::MD::Interior().GetDataWithCategory(category);
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        if (!_buttons[i]) continue;
        // The sheet's check keeps the rows and buttons equal; a sheet from elsewhere may not.
        if (i < rows.size()) _buttons[i]->Setup(*rows[i]);
        else _buttons[i]->Clear();
    }
}

void InteriorListWindow::ChangeInterior(const MasterData::InteriorData& interior) {
    // The choice is made first, so receivers of the message run with it already in place.
    StoreInteriorChoice::Choose(interior);
    MessageSystem::Publish(InteriorChangeMessage{&interior});
    if (Save::Config().GetVibration())
        Utility::PlatformUtility::PlatformUtility::Vibrate(Utility::PlatformUtility::PlatformUtility::Vibration::Middle);
}

engine::Task<> InteriorListWindow::ConfirmPurchase(const MasterData::InteriorData& interior) {
    // The routine is static and holds a Ref and a pointer, so it can outlast the window without
    // relying on this.
    return PurchaseRoutine(engine::Ref<InteriorListWindow>(this), &interior);
}

engine::Task<> InteriorListWindow::PurchaseRoutine(engine::Ref<InteriorListWindow> self,
                                                   const MasterData::InteriorData* interior) {
    auto& interiors = Save::StoreInteriors();
    // ConfirmPurchase can be called without the tap handler's ownership check.
    if (interiors.GetBoughtFlag(interior->Id())) co_return;
    // Exactly enough is enough: with a price of 300, a balance of 300 goes on to the question and
    // 299 gets the error sound.
    if (Save::Store().GetMoney() < interior->Price()) {
        PlaySe(Se::Error, 0.5f);
        co_return;
    }
    const auto result = co_await UI::MessageWindow::Open(
        StringExtensions::Localized("InteriorListWindow/ConfirmPurchase", interior->Name(), interior->Price().ToString()),
        StringExtensions::Localized("InteriorListWindow/Purchase"), Common::SystemText::Cancel(), nullptr,
        self->GetCancellationTokenOnDestroy());
    // The steps below call into the window, so a destroyed one ends the purchase with nothing
    // paid.
    if (!Alive(self)) co_return;
    if (result != UI::MessageWindow::Result::Action) {
        PlaySe(Se::Cancel, 0.4f);
        co_return;
    }
    // Two dialogs may have been open for it, or the money spent meanwhile.
    if (interiors.GetBoughtFlag(interior->Id()) || Save::Store().GetMoney() < interior->Price()) {
        PlaySe(Se::Error, 0.5f);
        co_return;
    }
    // Flag and money are both settled before ChangeInterior publishes, so its receivers find the
    // interior owned and the balance reduced. No co_await lies between the check above and here;
    // adding one would let that check go stale.
    interiors.SetBoughtFlag(interior->Id(), true);
    Save::Store().SubtractMoney(interior->Price());
    self->ChangeInterior(*interior);
    // These four are notified whichever category was bought, and none is awaited, so the sound
    // below does not wait for them.
    for (auto category : {AchievementCategory::WallPaperAll, AchievementCategory::FloorAll, AchievementCategory::MatAll,
                          AchievementCategory::FurnitureAll})
        Menu::Achievements::AchievementClearNotifier::NotifyIfNeededAsync(category).Forget();
    PlaySe(Se::Pay, 1);
}

} // namespace Korvane::Scripts::Scenes::Store
