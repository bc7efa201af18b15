/*
 * Runs the adviser's menu: its buttons lead to the record, table-upgrade and interior windows and
 * to the automatic setting of the tables. The parts have to be set before Awake, which subscribes
 * only to the buttons it finds. Open refreshes the rank display and the interior entry and hides
 * the tab bar; Close brings the bar back and asks for a save. The interior list takes this
 * window's place while it is open and hands the screen back as it closes.
 */
#include "store/adviser/AdviserMenuWindow.h"

#include "data/master/types/InteriorCategory.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "foundation/ui/MessageWindow.h"
#include "foundation/ui/SystemText.h"
#include "menu/records/RecordWindow.h"
#include "store/StoreSaveUtility.h"
#include "store/interiors/InteriorListWindow.h"
#include "store/windows/TableUpgradeWindow.h"
#include "store/windows/StoreWindowCreate.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;
using Main::SceneTabBar;
using SaveData::Save;

void PlaySe(Se se, float volume) {
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(se, volume, 1);
}

// For use after a co_await: the window or its object may have been destroyed during the wait.
bool Alive(const engine::Ref<AdviserMenuWindow>& self) { return self && self->IsAlive() && self->gameObject()->IsAlive(); }

} // namespace

AdviserMenuWindow* AdviserMenuWindow::Create(engine::Transform* parent) {
    return CreateWindow<AdviserMenuWindow>(AssetPath, parent);
}

void AdviserMenuWindow::SetParts(const Parts& parts) {
    _closeButton = parts.closeButton;
    _recordButton = parts.recordButton;
    _tableButton = parts.tableButton;
    _interiorButton = parts.interiorButton;
    _autoSetButton = parts.autoSetButton;
    _interiorNewMark = parts.interiorNewMark;
    _interiorLockedNode = parts.interiorLockedNode;
    _interiorRequredRankLabel = parts.interiorRequredRankLabel;
    _nextRankDisplayer = parts.nextRankDisplayer;
}

void AdviserMenuWindow::Awake() {
    _windowController = GetComponent<UI::WindowController>();
    // Shared by the close button and a tap on the background. The cancel sound is played here and
    // not in Close, because AutoSetRoutine also calls Close and plays the Ok sound instead.
    auto close = [this](engine::Unit) {
        Close();
        PlaySe(Se::Cancel, 0.4f);
    };
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe(close).AddTo(this);
    if (_windowController) _windowController->OnBackgroundClickAsObservable().Subscribe(close).AddTo(this);
    if (_recordButton) {
        _recordButton->OnClickAsObservable()
            .Subscribe([this](engine::Unit) { Scenes::Menu::RecordWindow::Create(transform()->parent())->Open(); })
            .AddTo(this);
    }
    if (_tableButton) {
        _tableButton->OnClickAsObservable()
            .Subscribe([this](engine::Unit) { TableUpgradeWindow::Create(transform()->parent())->Open(); })
            .AddTo(this);
    }
    if (_interiorButton)
        _interiorButton->OnClickAsObservable().Subscribe([this](engine::Unit) { OpenInteriorListWindow(); }).AddTo(this);
    if (_autoSetButton)
        _autoSetButton->OnClickAsObservable().Subscribe([this](engine::Unit) { ProcessAutoSet().Forget(); }).AddTo(this);
}

// Needs the window controller, which Awake looks up, so it cannot be called before then.
engine::Observable<engine::Unit> AdviserMenuWindow::OnWillCloseAsObservable() const {
    return _windowController->OnWillCloseAsObservable();
}

void AdviserMenuWindow::Open() {
    if (_windowController) _windowController->Open();
    if (_nextRankDisplayer) _nextRankDisplayer->UpdateDisplay();
    UpdateInteriorButton();
    // StoreAdviser::UpdateMessageBalloon reads this flag: once it is set, the balloon no longer
    // shows just because the menu has never been opened.
    Save::Log().SetAdviserMenuOpened(true);
    SceneTabBar::Hide(true);
    PlaySe(Se::Ok, 0.7f);
}

void AdviserMenuWindow::Close() {
    if (_windowController) _windowController->Close();
    SceneTabBar::Show();
    Main::SaveUtility::SaveIfNeeded(false);
}

void AdviserMenuWindow::UpdateInteriorButton() {
    // At rank 1 the entry is covered and its label names rank 2; from rank 2 on the cover goes and
    // the new mark depends on the interiors.
    if (Save::Store().GetRank().IntValue() < InteriorRank) {
        if (_interiorButton) _interiorButton->Disable();
        if (_interiorNewMark) _interiorNewMark->SetActive(false);
        if (_interiorLockedNode) _interiorLockedNode->SetActive(true);
        if (_interiorRequredRankLabel)
            _interiorRequredRankLabel->SetText(StringExtensions::Localized("AdviserMenuWindow/RequiredRank", InteriorRank));
        return;
    }
    if (_interiorLockedNode) _interiorLockedNode->SetActive(false);
    UpdateInteriorNewMark();
}

void AdviserMenuWindow::UpdateInteriorNewMark() {
    if (_interiorNewMark) _interiorNewMark->SetActive(StoreSaveUtility::NewInteriorExists());
}

InteriorListWindow* AdviserMenuWindow::OpenInteriorListWindow() {
    // The method is public, so the rank is checked here too and not only through the disabled
    // button. Callers have to expect null.
    if (Save::Store().GetRank().IntValue() < InteriorRank) return nullptr;
    InteriorListWindow* window = InteriorListWindow::Create(transform()->parent());
    window->Open(MasterData::Types::InteriorCategory::WallPaper);
    window->OnWillCloseAsObservable()
        .Subscribe([this](engine::Unit) {
            // The object has to be active again before its controller opens it. The mark is worked
            // out afresh, as the save may have changed while the list was up.
            gameObject()->SetActive(true);
            UpdateInteriorNewMark();
            if (_windowController) _windowController->Open();
        })
        .AddTo(this);
    // Only hidden, not destroyed, so the subscription above lives on and can bring the menu back.
    gameObject()->SetActive(false);
    return window;
}

// The routine is static and holds a Ref instead of this, so that after the dialog it can tell
// whether the window still exists.
engine::Task<> AdviserMenuWindow::ProcessAutoSet() { return AutoSetRoutine(engine::Ref<AdviserMenuWindow>(this)); }

engine::Task<> AdviserMenuWindow::AutoSetRoutine(engine::Ref<AdviserMenuWindow> self) {
    const auto result = co_await UI::MessageWindow::Open(
        StringExtensions::Localized("AutoSet/Confirm"), StringExtensions::Localized("AutoSet/Action"),
        Common::SystemText::Cancel(), self->transform()->parent(), self->GetCancellationTokenOnDestroy());
    if (!Alive(self)) co_return;
    // Cancelling leaves both the tables and the menu as they were.
    if (result == UI::MessageWindow::Result::Cancel) {
        PlaySe(Se::Cancel, 0.4f);
        co_return;
    }
    // The tables are set before Close, so the save that Close asks for comes after the change.
    StoreSaveUtility::AutoSetItems();
    PlaySe(Se::Ok, 0.7f);
    self->Close();
}

} // namespace Korvane::Scripts::Scenes::Store
