/*
 * Shows play statistics as scrolling rows of a title and a value, and gathers the figures behind
 * them. A builder function is registered under the window's asset path, and Create asks for a
 * window by that same path. When a window wakes, it clears the scroll content, asks its record
 * list for the rows one by one and clones the row prefab for each. The list reads the save and the
 * master data on first use and keeps finished text, so the rows only copy strings into their
 * labels.
 */
#include "menu/records/RecordWindow.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "data/master/MD.h"
#include "data/rules/ItemBonus.h"
#include "data/rules/Money.h"
#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/task/Task.h"
#include "foundation/ShellLayout.h"
#include "foundation/StringExtensions.h"
#include "menu/help/TextColumn.h"
#include "menu/windows/MenuWindowLayout.h"

namespace Korvane::Scripts::Scenes::Menu {

namespace {

using Common::ShellLayout;
using MasterData::MD;
using MasterData::Types::ItemBonusCategory;
using SaveData::Save;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 PanelSize{680, 1140};
// Fifteen rows of 64 take 960 of the view's 980 before any spacing; a sixteenth needs 1024 and has
// to be scrolled to.
constexpr Vector2 ViewSize{620, 980};
constexpr float ViewY = -50;
constexpr Vector2 RowSize{600, 64};

// Saves moved from another device can hold anything: sums are taken wide.
int Clamp(int64_t value) {
    // A sum of 3,000,000,000 comes out as 2,147,483,647 instead of wrapping to a negative number.
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string Count(int64_t value) { return std::to_string(Clamp(value)); }

std::string Bonus(ItemBonusCategory category) { return "+" + std::to_string(Common::ItemBonus::GetEffectValue(category)); }

std::unique_ptr<GameObject> BuildRecordWindow() {
    auto shell = MenuWindowLayout::Build("RecordWindow", PanelSize, "RecordWindow/Title");
    auto* window = shell.root->AddComponent<RecordWindow>();
    window->SetCloseButton(shell.closeButton);
    auto scroll = MenuWindowLayout::ScrollView(shell.panel, "ScrollView", {0, ViewY}, ViewSize);

    // The row to clone hangs on the panel, not in the scroll content, so clearing the content in
    // Awake leaves it in place. It is switched off below so that it does not show itself.
    engine::RectTransform* rowNode = ShellLayout::Node(shell.panel, "RecordRow", {0, 0}, RowSize);
    // -64 / 2 + 2 puts the line at -30, just inside the row's lower edge at -32.
    ShellLayout::Picture(ShellLayout::Node(rowNode->transform(), "Line", {0, -RowSize.y / 2 + 2}, {RowSize.x, 3}),
                         "ui_dim")
        ->SetColor({0.29f, 0.18f, 0.10f, 0.25f});
    engine::Label* title = MenuWindowLayout::LeftText(rowNode->transform(), "Title", {-80, 0}, {430, 56}, 26);
    engine::Label* value = ShellLayout::Text(ShellLayout::Node(rowNode->transform(), "Value", {210, 0}, {180, 56}), "", 26);
    value->SetAlignment(engine::TextAnchor::MiddleRight);
    auto* prefab = rowNode->gameObject()->AddComponent<RecordRow>();
    prefab->SetParts(title, value);
    rowNode->gameObject()->SetActive(false);
    // A row placed in the template; the window clears it.
    GameObject::Instantiate(*prefab, scroll.content, false)->gameObject()->SetActive(true);

    window->SetParts(scroll.scrollRect, scroll.content, prefab);
    // The root is a member of shell, not a local of its own, so it needs an explicit move: a
    // unique_ptr cannot be copied.
    return std::move(shell.root);
}

} // namespace

int RecordList::GetRecordCount() {
    FillIfNeeded();
    return static_cast<int>(_records.size());
}

std::pair<std::string, std::string> RecordList::GetRecord(int index) {
    FillIfNeeded();
    return _records.at(static_cast<size_t>(index));
}

// An empty list stands for "not read yet". Fifteen rows are added whatever the save holds, so the
// first pass is also the last.
void RecordList::FillIfNeeded() {
    if (!_records.empty()) return;
    const auto& log = Save::Log();
    // Each total joins the log's figure with counts kept per entry: 2,000,000,000 from the log and
    // 500,000,000 from the items make 2,500,000,000, which fits here but not in an int.
    int64_t sold = log.GetTotalSellCountOverGame();
    for (const auto& item : MD::Item().GetAllData()) sold += Save::Items().GetSoldCount(item.Id());
    int64_t hired = log.GetTotalHireCountOverGame();
    for (const auto& soldier : MD::Soldier().GetAllData()) hired += Save::SoldierStatus().GetHireCount(soldier.Id());
    int64_t made = log.GetTotalMakingCountOverGame();
    for (const auto& shop : MD::Shop().GetAllData()) made += Save::Shops().GetMakeCount(shop.Id());
    // The cast comes before the plus so that the addition itself runs in 64 bits.
    const int64_t sales = static_cast<int64_t>(log.GetTotalSalesOverGame()) + Save::Store().GetTotalSales().IntValue();

    // The title is localized here and stored as text, so a later language change does not reach a
    // list already filled. The order of the calls is the order on screen.
    auto add = [this](const char* key, std::string value) {
        _records.emplace_back(StringExtensions::Localized(key), std::move(value));
    };
    add("Record/TotalSales", Common::Money(Clamp(sales)).ToString());
    add("Record/TotalCustomer", Count(log.GetCustomerCount()));
    add("Record/TotalSellCount", Count(sold));
    add("Record/FeverCount", Count(log.GetFeverCount()));
    add("Record/QuestCount", Count(log.GetQuestCount()));
    add("Record/BossDefeat", Count(log.GetBossDefeatCount()));
    add("Record/HireSoldier", Count(hired));
    add("Record/SoldierCost", log.GetSoldierCost().ToString());
    add("Record/MakingCount", Count(made));
    add("Record/EnergyBonus", Bonus(ItemBonusCategory::Energy));
    add("Record/MakingBonus", Bonus(ItemBonusCategory::HelpSkipTime));
    add("Record/FeverBonus", Bonus(ItemBonusCategory::FeverTime));
    add("Record/SoldierHpBonus", Bonus(ItemBonusCategory::PartyHp));
    add("Record/SoldierAttackBonus", Bonus(ItemBonusCategory::PartyAttack));
    add("Record/ItemDropBonus", Bonus(ItemBonusCategory::ItemDrop));
    // The optional row goes last, so the indexes 0 to 14 mean the same rows in every game.
    if (Main::SaveUtility::IsNewGamePlus()) add("Record/NewGamePlusCount", Count(log.GetGameplayCount()));
}

void RecordRow::SetParts(engine::Label* title, engine::Label* value) {
    _titleLabel = title;
    _valueLabel = value;
}

void RecordRow::Setup(const std::string& title, const std::string& value) {
    _titleLabel->SetText(title);
    _valueLabel->SetText(value);
}

void RecordWindow::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(AssetPath), &BuildRecordWindow);
}

RecordWindow* RecordWindow::Create(engine::Transform* parent) { return CreateFrom<RecordWindow>(AssetPath, parent); }

void RecordWindow::SetParts(engine::ScrollRect* scrollRect, engine::Transform* rowParent, RecordRow* rowPrefab) {
    _scrollRect = scrollRect;
    _rowParent = rowParent;
    _rowPrefab = rowPrefab;
}

void RecordWindow::Awake() {
    MenuWindow::Awake();
    // This must come before the loop, or it would remove the new rows along with the template's
    // sample.
    TextColumn::DestroyChildren(_rowParent.get());
    for (int i = 0; i < _recordList.GetRecordCount(); ++i) {
        auto [title, value] = _recordList.GetRecord(i);
        RecordRow* row = GameObject::Instantiate(*_rowPrefab, _rowParent.get(), false);
        // The prefab was left inactive, so each clone is switched on explicitly.
        row->gameObject()->SetActive(true);
        row->Setup(title, value);
    }
    TextColumn::Arrange(_rowParent.get());
    // The token ends the wait for the next frame if the window is destroyed first.
    TextColumn::ScrollToTopNextFrame(_scrollRect.get(), GetCancellationTokenOnDestroy());
}

} // namespace Korvane::Scripts::Scenes::Menu
