/*
 * Runs the result screen as one coroutine: Open fills the window, shows it, plays any tutorial
 * due, sells the overflow and then waits for a button. The buttons, wired in Awake, do not close
 * the window themselves. They only set a shared choice, which the waiting coroutine picks up,
 * turns into its result and follows with Close. The icon grid and the sale price are worked out by
 * helpers that Open calls on the way.
 */
#include "collecting/result/CollectingResultWindow.h"

#include <algorithm>
#include <string>

#include "collecting/DungeonUtility.h"
#include "data/master/MasterDataExtensions.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "collecting/CollectingLayout.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AddressableManager.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/ui/InstantMessage.h"
#include "story/TutorialPlayer.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::Scenes::_02_Collecting::Result {

using Common::TutorialPlayer;
using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;
using SaveData::Save;
using Items = std::vector<const MasterData::ItemData*>;

CollectingResultWindow* CollectingResultWindow::Create(engine::Transform* parent) {
    return Collecting::CollectingLayout::CreateWindow<CollectingResultWindow>(AssetPath, parent);
}

void CollectingResultWindow::SetParts(const Parts& parts) {
    _resultSoldier = parts.soldier;
    _successLabel = parts.success;
    _failureLabel = parts.failure;
    _itemNumberLabel = parts.itemNumber;
    _returnButton = parts.returnButton;
    _restartButton = parts.restartButton;
    _itemsNode = parts.items;
    _collectedItemIconPrefab = parts.iconPrefab;
}

void CollectingResultWindow::Awake() {
    // Taken from the window's own object, as it is not among the parts. Open and Close do without
    // it when it is missing.
    _windowController = GetComponent<UI::WindowController>();
    // In languages other than Japanese the success label is moved to x 0; its y and z stay.
    if (Save::Config().GetLanguage() != System::Language::Japanese && _successLabel) {
        engine::Vector3 p = _successLabel->transform()->localPosition();
        p.x = 0;
        _successLabel->transform()->SetLocalPosition(p);
    }
    if (_returnButton) {
        _returnButton->OnClickAsObservable()
            .Subscribe([this](engine::Unit) {
                // A click counts only while Open is waiting, so one made during the opening or a
                // tutorial is dropped, and a second click cannot change the first.
                if (_waitingForChoice && _choice == 0) _choice = 1;
            })
            .AddTo(this);
    }
    if (_restartButton) {
        _restartButton->OnClickAsObservable()
            .Subscribe([this](engine::Unit) {
                if (_waitingForChoice && _choice == 0) _choice = 2;
            })
            .AddTo(this);
    }
}

// The item lists are taken by value so that they live in the coroutine's frame across the waits.
// The party status and conditions are references and the stage a pointer: they are read only
// before the first co_await, and should stay so unless the caller keeps them alive.
engine::Task<bool> CollectingResultWindow::Open(Items items, Items overflowItems,
                                                const MasterData::DungeonStageData* currentStage,
                                                const Dungeon::PartyStatus& partyStatus,
                                                const Dungeon::SoldierMessageConditions& soldierMessageConditions,
                                                int lastAttackedSoldierId, bool isWin, engine::CancellationToken token) {
    // The window dies with the battle's scene: its own end cancels the waits below.
    if (!token.CanBeCanceled()) token = GetCancellationTokenOnDestroy();
    if (_successLabel) _successLabel->gameObject()->SetActive(isWin);
    if (_failureLabel) _failureLabel->gameObject()->SetActive(!isWin);
    if (_resultSoldier) _resultSoldier->Setup(partyStatus, soldierMessageConditions, lastAttackedSoldierId);
    if (_itemNumberLabel) _itemNumberLabel->SetText(std::to_string(items.size()));
    // Without a stage there is no dungeon to list items for, so the grid is left as it was.
    if (currentStage) SetupIcons(currentStage->DungeonId(), items);
    if (_windowController) co_await _windowController->OpenAsync(token);
    co_await PlayStoryTutorialIfNeeded(isWin, token);
    co_await PlayOverflowTutorialIfNeeded(overflowItems, token);
    // Sold before the wait for a button, so the money is added whichever button is chosen.
    SellOverFlowItems(overflowItems);
    // Cleared before the wait starts, so a choice left from an earlier opening cannot end this one
    // at once.
    _choice = 0;
    _waitingForChoice = true;
    co_await engine::WaitUntil([this] { return _choice != 0; }, token);
    _waitingForChoice = false;
    const bool restart = _choice == 2;
    // The controller's Close is not awaited, so the result goes back without waiting for the
    // window to finish closing.
    Close();
    co_return restart;
}

void CollectingResultWindow::Close() {
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(Se::Ok, 0.7f, 1);
    if (_windowController) _windowController->Close();
}

void CollectingResultWindow::SetupIcons(int dungeonId, const Items& items) {
    if (!_itemsNode || !_collectedItemIconPrefab) return;
    // Goes from the last child to the first, so the indexes still to visit hold even if a child
    // leaves the node at once.
    for (int i = _itemsNode->childCount() - 1; i >= 0; --i) engine::GameObject::Destroy(_itemsNode->GetChild(i)->gameObject());
    const auto& dungeon = MasterData::MasterDataExtensions::ToDungeonData(dungeonId);
    int placed = 0;
    const auto* grid = _itemsNode->gameObject()->GetComponent<engine::RectTransform>();
    const engine::Vector2 size = grid ? grid->sizeDelta() : engine::Vector2{};
    // The dungeon's own item list sets the order of the icons. A collected item missing from that
    // list gets no icon, though the number label still counts it.
    for (const auto& [itemId, rarity] : Collecting::DungeonUtility::GetDungeonItems(dungeon)) {
        const auto amount = std::count_if(items.begin(), items.end(), [id = itemId](const auto* item) {
            return item && item->Id() == id;
        });
        // Skipped kinds do not advance `placed`, so the grid has no gaps.
        if (amount == 0) continue;
        auto* icon = engine::GameObject::Instantiate(*_collectedItemIconPrefab, _itemsNode.get(), false);
        icon->Setup(MasterData::MasterDataExtensions::ToItemData(itemId), static_cast<int>(amount), rarity);
        // Cells fill from left to right, then down: with 4 columns the sixth icon has `placed` 5
        // and lands in column 1, row 1. The max keeps a column count of 0 from dividing by zero.
        const int column = placed % std::max(_iconColumns, 1);
        const int row = placed / std::max(_iconColumns, 1);
        // The half cell aims at the cell's centre, measured from the middle of the grid. In a 600
        // by 400 grid with 150 cells, column 1, row 1 gives x -300 + 225 = -75 and y 200 - 225 =
        // -25.
        if (auto* rt = icon->gameObject()->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition({-size.x / 2 + _iconCell.x * (static_cast<float>(column) + 0.5f),
                                     size.y / 2 - _iconCell.y * (static_cast<float>(row) + 0.5f)});
        ++placed;
    }
}

// Three units at 100 make 300, a twentieth is 15, the cap is also 15, and rounding gives 20.
// Rounding comes after the cap, so the result can exceed 5 a unit. A total under 20 divides to 0
// and stays 0.
Common::Money CollectingResultWindow::OverflowSalePrice(const Items& overflowItems) {
    if (overflowItems.empty()) return Common::Money(0);
    // Summed in 64 bits so that many dear items cannot overflow; a null entry adds nothing to the
    // sum but still raises the cap.
    int64_t total = 0;
    for (const auto* item : overflowItems) total += item ? item->Price().IntValue() : 0;
    int64_t value = std::min<int64_t>(total / 20, 5 * static_cast<int64_t>(overflowItems.size()));
    if (value % 10 != 0) value = value / 10 * 10 + 10;
    // Clamped while still 64 bits wide, before the narrowing cast.
    return Common::Money(static_cast<int32_t>(std::min<int64_t>(value, Common::Money::MaxValue)));
}

void CollectingResultWindow::SellOverFlowItems(const Items& overflowItems) {
    // With nothing to sell there is no message and no sound either.
    if (overflowItems.empty()) return;
    const Common::Money value = OverflowSalePrice(overflowItems);
    Save::Store().AddMoney(value);
    const engine::Vector3 at = (_itemsNode ? _itemsNode->position() : engine::Vector3{}) + engine::Vector3{0, SoldMessageRise, 0};
    Common::InstantMessage::Show(StringExtensions::Localized("CollectingResultWindow/ItemSold", value.ToString()), at,
                                 nullptr, 1.0f);
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(Se::CustomerPay, 1, 1);
}

// The win and lose tutorials share one turn: after either one, the other is marked as played too,
// so a later quest with the opposite outcome does not bring it up. Once the whole tutorial is
// finished, neither is touched.
engine::Task<> CollectingResultWindow::PlayStoryTutorialIfNeeded(bool isWin, engine::CancellationToken token) {
    if (Main::SaveUtility::TutorialFinished()) co_return;
    if (isWin) {
        co_await TutorialPlayer::PlayIfNeeded(TutorialPlayer::TutorialKind::QuestWin, token);
        TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::QuestLose);
    } else {
        co_await TutorialPlayer::PlayIfNeeded(TutorialPlayer::TutorialKind::QuestLose, token);
        TutorialPlayer::SetPlayed(TutorialPlayer::TutorialKind::QuestWin);
    }
}

// The list is a reference into Open's frame, which stays alive while Open awaits this task.
engine::Task<> CollectingResultWindow::PlayOverflowTutorialIfNeeded(const Items& overflowItems,
                                                                   engine::CancellationToken token) {
    if (overflowItems.empty()) co_return;
    co_await TutorialPlayer::PlayIfNeeded(TutorialPlayer::TutorialKind::ItemOverflow, token);
}

} // namespace Korvane::Scripts::Scenes::_02_Collecting::Result
