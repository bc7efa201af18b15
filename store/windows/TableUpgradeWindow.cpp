/*
 * Sells the two table upgrades and shows the current and next step of each. Create clones the
 * loaded template, Awake finds the controller and the table pictures and subscribes the taps, and
 * Open then shows the window. A tap reads the level and price, refuses at the top level or with
 * too little money, and otherwise writes the save, redraws the labels concerned and tells the rest
 * of the game. Levels and money are held in the save alone; the window keeps just its parts.
 */
#include "store/windows/TableUpgradeWindow.h"

#include <algorithm>
#include <string>

#include "data/master/MD.h"
#include "data/master/types/AchievementCategory.h"
#include "data/rules/TableLevel.h"
#include "data/rules/TableStockLevel.h"
#include "data/save/Save.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/AddressableManager.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/platform/PlatformUtility.h"
#include "foundation/ui/InstantMessage.h"
#include "menu/achievements/AchievementClearNotifier.h"
#include "store/StoreTableDisplayMax.h"
#include "store/TableUpgradeMessage.h"
#include "story/TutorialPlayer.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::Audio::Se;
using SaveData::Save;

// Silent when there is no audio manager.
void PlaySe(Se se, float volume) {
    if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(se, volume, 1);
}

// A transferred save may hold levels the tables have no row for: the nearest row is read.
Common::TableLevel TableLevelNow() {
    // The clamped level is not written back by itself: a stored level below MinValue reads as
    // MinValue, and the next purchase stores MinValue + 1.
    return Common::TableLevel(std::clamp(Save::Store().GetTableLevel().IntValue(), Common::TableLevel::MinValue,
                                         Common::TableLevel::MaxValue));
}
Common::TableStockLevel StockLevelNow() {
    return Common::TableStockLevel(std::clamp(Save::Store().GetTableStockLevel().IntValue(),
                                              Common::TableStockLevel::MinValue, Common::TableStockLevel::MaxValue));
}

// Shows the localized text of `key` at the given component, here the tapped button. Without one
// there is no position to show it at, so nothing appears.
void Tell(const engine::Component* at, std::string_view key) {
    if (!at) return;
    Common::InstantMessage::Show(StringExtensions::Localized(std::string(key)), at->transform()->position(), nullptr,
                                 TableUpgradeWindow::MessageDuration);
}

} // namespace

// Copies the parts set on the template; _windowController and _tableImages stay empty, and Awake
// fills them from the copy's own objects.
TableUpgradeWindow::TableUpgradeWindow(const TableUpgradeWindow& other)
    : CustomMonoBehaviour(other),
      _closeButton(other._closeButton),
      _tableUpgradeButton(other._tableUpgradeButton),
      _stockUpButton(other._stockUpButton),
      _tableNode(other._tableNode),
      _upgradeText(other._upgradeText),
      _upgradePriceText(other._upgradePriceText),
      _stockUpText(other._stockUpText),
      _stockUpPriceText(other._stockUpPriceText) {}

// `parent` is passed on as it is, with no fallback to a scene root as in CreateWindow.
TableUpgradeWindow* TableUpgradeWindow::Create(engine::Transform* parent) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<TableUpgradeWindow>(AssetPath);
    TableUpgradeWindow* window = engine::Instantiate(*prefab, parent, false);
    if (auto* canvas = window->GetComponent<engine::Canvas>()) canvas->SetWorldCamera(engine::Camera::main());
    return window;
}

void TableUpgradeWindow::SetParts(const Parts& parts) {
    _closeButton = parts.closeButton;
    _tableUpgradeButton = parts.tableUpgradeButton;
    _stockUpButton = parts.stockUpButton;
    _tableNode = parts.tableNode;
    _upgradeText = parts.upgradeText;
    _upgradePriceText = parts.upgradePriceText;
    _stockUpText = parts.stockUpText;
    _stockUpPriceText = parts.stockUpPriceText;
}

void TableUpgradeWindow::Awake() {
    // Has to come before the subscriptions below, and before Open and Close, which do nothing
    // while it is null.
    _windowController = GetComponent<UI::WindowController>();
    _tableImages.clear();
    if (_tableNode) {
        // The argument true includes inactive children, so pictures already hidden in the template
        // are found too. Their order decides which one stands for which number of tables.
        for (engine::Image* image : _tableNode->GetComponentsInChildren<engine::Image>(true)) {
            // The search can also return an image on _tableNode itself. Taken as a picture, it
            // would shift the index of the others by one and hide the whole node.
            if (image->gameObject() == _tableNode.get()) continue;
            image->gameObject()->SetActive(false);
            _tableImages.emplace_back(image);
        }
    }
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe([this](engine::Unit) { Close(); }).AddTo(this);
    if (_windowController) {
        _windowController->OnBackgroundClickAsObservable().Subscribe([this](engine::Unit) { Close(); }).AddTo(this);
        // The tutorial check waits until the window has opened, and its token cancels it if the
        // window is destroyed meanwhile.
        _windowController->OnDidOpenAsObservable()
            .Subscribe([this](engine::Unit) {
                Common::TutorialPlayer::PlayIfNeeded(Common::TutorialPlayer::TutorialKind::TableUpgrade,
                                                     GetCancellationTokenOnDestroy())
                    .Forget();
            })
            .AddTo(this);
    }
    if (_tableUpgradeButton)
        _tableUpgradeButton->OnClickAsObservable().Subscribe([this](engine::Unit) { OnLevelUpTable(); }).AddTo(this);
    if (_stockUpButton)
        _stockUpButton->OnClickAsObservable().Subscribe([this](engine::Unit) { OnLevelUpStock(); }).AddTo(this);
    // Both run after _tableImages is filled, because one picks the picture to show and the other
    // writes the unit count on the pictures.
    UpdateTableLevel();
    UpdateStockLevel();
}

void TableUpgradeWindow::Open() {
    if (_windowController) _windowController->Open();
}

void TableUpgradeWindow::Close() {
    if (_windowController) _windowController->Close();
}

engine::Observable<engine::Unit> TableUpgradeWindow::OnWillCloseAsObservable() const {
    return _windowController ? _windowController->OnWillCloseAsObservable() : engine::Observable<engine::Unit>();
}

void TableUpgradeWindow::UpdateTableLevel() {
    const auto& table = MasterData::MD::TableUpgrade();
    const Common::TableLevel level = TableLevelNow();
    const int amount = table.GetAmount(level);
    for (std::size_t i = 0; i < _tableImages.size(); ++i) {
        // The picture at index amount - 1 stands for that number of tables: for 3 tables index 2
        // is shown and the others are hidden. An amount of 0, or one beyond the last picture,
        // shows none.
        if (_tableImages[i]) _tableImages[i]->gameObject()->SetActive(static_cast<int>(i) == amount - 1);
    }
    // Returns at the last level, since the code below reads level + 1, for which there is no row.
    if (level.IntValue() >= Common::TableLevel::MaxValue) {
        if (_upgradeText) _upgradeText->SetText(engine::Format("{0}(Max)", amount));
        if (_upgradePriceText) _upgradePriceText->SetText("-");
        return;
    }
    if (_upgradeText)
        _upgradeText->SetText(engine::Format("{0} -> {1}", amount, table.GetAmount(Common::TableLevel(level.IntValue() + 1))));
    // A row's price pays for the step out of that level, not into it.
    if (_upgradePriceText) _upgradePriceText->SetText(table.GetPrice(level).ToString());
}

void TableUpgradeWindow::UpdateStockLevel() {
    const Common::TableStockLevel level = StockLevelNow();
    const int current = StoreTableDisplayMax::Calculate(level);
    // Writes the count into hidden pictures as well, so when UpdateTableLevel switches pictures
    // after a purchase, the new one already shows the right number.
    for (const auto& image : _tableImages) {
        if (!image) continue;
        for (engine::Label* label : image->gameObject()->GetComponentsInChildren<engine::Label>(true))
            label->SetText(std::to_string(current));
    }
    if (level.IntValue() >= Common::TableStockLevel::MaxValue) {
        if (_stockUpText) _stockUpText->SetText(engine::Format("{0}(Max)", current));
        if (_stockUpPriceText) _stockUpPriceText->SetText("-");
        return;
    }
    if (_stockUpText)
        _stockUpText->SetText(engine::Format(
            "{0} -> {1}", current, StoreTableDisplayMax::Calculate(Common::TableStockLevel(level.IntValue() + 1))));
    if (_stockUpPriceText) _stockUpPriceText->SetText(MasterData::MD::TableStock().GetPrice(level).ToString());
}

// Both refusals return before the save is touched, so a refused tap changes neither level nor
// money.
void TableUpgradeWindow::OnLevelUpTable() {
    const Common::TableLevel level = TableLevelNow();
    if (level.IntValue() >= Common::TableLevel::MaxValue) {
        Tell(_tableUpgradeButton.get(), "TableUpgradeWindow/Max");
        PlaySe(Se::Error, 0.5f);
        return;
    }
    // The price of the step from the level the store is at now.
    const Common::Money price = MasterData::MD::TableUpgrade().GetPrice(level);
    // Money equal to the price is enough: 500 against a price of 500 goes through and leaves 0.
    if (Save::Store().GetMoney().IntValue() < price.IntValue()) {
        Tell(_tableUpgradeButton.get(), "TableUpgradeWindow/NotEnoughMoney");
        PlaySe(Se::Error, 0.5f);
        return;
    }
    // The price was taken before this line; looked up from the raised level, it would be that of
    // the next step.
    Save::Store().SetTableLevel(Common::TableLevel(level.IntValue() + 1));
    Save::Store().SubtractMoney(price);
    UpdateTableLevel();
    Tell(_tableUpgradeButton.get(), "TableUpgradeWindow/Upgrade");
    // Sent once level and money are both written, so a listener that reads the save sees the
    // finished purchase.
    Main::MessageSystem::Publish(TableUpgradeMessage{});
    Menu::Achievements::AchievementClearNotifier::NotifyIfNeededAsync(MasterData::Types::AchievementCategory::TableMax)
        .Forget();
    PlaySe(Se::Pay, 1);
    if (Save::Config().GetVibration())
        Utility::PlatformUtility::PlatformUtility::Vibrate(Utility::PlatformUtility::PlatformUtility::Vibration::Middle);
}

// The same sequence as OnLevelUpTable, with the stock level and its own price table.
void TableUpgradeWindow::OnLevelUpStock() {
    const Common::TableStockLevel level = StockLevelNow();
    if (level.IntValue() >= Common::TableStockLevel::MaxValue) {
        Tell(_stockUpButton.get(), "TableUpgradeWindow/Max");
        PlaySe(Se::Error, 0.5f);
        return;
    }
    const Common::Money price = MasterData::MD::TableStock().GetPrice(level);
    if (Save::Store().GetMoney().IntValue() < price.IntValue()) {
        Tell(_stockUpButton.get(), "TableUpgradeWindow/NotEnoughMoney");
        PlaySe(Se::Error, 0.5f);
        return;
    }
    Save::Store().SetTableStockLevel(Common::TableStockLevel(level.IntValue() + 1));
    Save::Store().SubtractMoney(price);
    // Redraws the stock labels and the counts on the pictures; the choice of picture stays, as the
    // number of tables has not changed.
    UpdateStockLevel();
    Tell(_stockUpButton.get(), "TableUpgradeWindow/Upgrade");
    // Built the same way as for a table upgrade, so the message itself does not tell which of the
    // two levels rose.
    Main::MessageSystem::Publish(TableUpgradeMessage{});
    Menu::Achievements::AchievementClearNotifier::NotifyIfNeededAsync(MasterData::Types::AchievementCategory::TableMax)
        .Forget();
    PlaySe(Se::Pay, 1);
    // Vibration follows the player's setting and comes only after a completed purchase.
    if (Save::Config().GetVibration())
        Utility::PlatformUtility::PlatformUtility::Vibrate(Utility::PlatformUtility::PlatformUtility::Vibration::Middle);
}

} // namespace Korvane::Scripts::Scenes::Store
