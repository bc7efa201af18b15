/*
 * Builds the item book in code and runs it. The builders lay out the node tree, add the components
 * and hand each one its parts. The window then gives the list the remembered number kind, and the
 * scroller calls back into the list to fill each row of slots from the sorted item table. Slots
 * and information panel do not know each other: a tapped slot publishes a select message that
 * lights its frame and fills the panel, and a slot that gives up the item on show publishes a
 * deselect message that closes the panel.
 */
#include "menu/book/BookItemSelectWindow.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "data/master/MD.h"
#include "data/rules/Rate.h"
#include "data/save/Save.h"
#include "engine/core/Format.h"
#include "engine/core/Templates.h"
#include "engine/ui/ListScroller.h"
#include "foundation/MessageSystem.h"
#include "foundation/ShellLayout.h"
#include "foundation/StringExtensions.h"
#include "menu/book/BookItemMessages.h"
#include "menu/windows/MenuSound.h"
#include "menu/windows/MenuWindowLayout.h"

namespace Korvane::Scripts::Scenes::Menu {

std::string BookItemNumberKindExtensions::GetName(BookItemNumberKind kind) {
    switch (kind) {
    case BookItemNumberKind::No: return StringExtensions::Localized("BookItemNumberKind/No");
    case BookItemNumberKind::Sales: return StringExtensions::Localized("BookItemNumberKind/Sales");
    }
    throw std::out_of_range("book number kind " + std::to_string(static_cast<int>(kind)));
}

} // namespace Korvane::Scripts::Scenes::Menu

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::ShellLayout;
using Common::Audio::Se;
using Main::MessageSystem;
using MasterData::ItemData;
using Menu::MenuWindowLayout;
using SaveData::Save;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 PanelSize{680, 1160};
// Taken from their centres, the list reaches down to 50 - 620 / 2 = -260 and the information panel
// up to -405 + 290 / 2 = -260, so the two just meet. Changing one size or position means changing
// the other.
constexpr Vector2 ListSize{640, 620};
constexpr float ListY = 50;
constexpr float CellHeight = 152;
// Slots are 140 wide, so this step leaves 10 between neighbours, and four of them take 3 * 150 +
// 140 = 590 of the list's 640.
constexpr float SlotStep = 150;
constexpr Vector2 SlotIconSize{104, 104};
constexpr Vector2 InfoSize{640, 290};
constexpr float InfoY = -405;
constexpr engine::Color Discovered{1, 1, 1, 1};
// Tinting with black hides the icon's colours and leaves only its outline.
constexpr engine::Color Undiscovered{0, 0, 0, 0.7f};

// The kind the last book was left on, for the rest of the run.
BookItemNumberKind g_defaultKind = BookItemNumberKind::No;

// `index` counts from 0. Subtracting 1.5 centres the four slots: index 0 gives -1.5 * 150 = -225
// and index 3 gives 225.
BookItemListCellButton* BuildSlot(engine::Transform* cell, int index) {
    engine::RectTransform* slot =
        ShellLayout::Node(cell, "Button" + std::to_string(index + 1), {(index - 1.5f) * SlotStep, 0}, {140, CellHeight - 8});
    engine::Image* plate = ShellLayout::Picture(slot, "menu_cell", true);
    auto* button = slot->gameObject()->AddComponent<UI::CustomButton>();
    button->SetImage(plate);
    auto* group = slot->gameObject()->AddComponent<engine::CanvasGroup>();
    engine::RectTransform* iconNode = ShellLayout::Node(slot->transform(), "Icon", {0, 14}, SlotIconSize);
    engine::Image* icon = ShellLayout::Picture(iconNode, "item_1");
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    // Both labels take the same spot, because Setup shows just one of them at a time.
    engine::Label* no = ShellLayout::Text(ShellLayout::Node(slot->transform(), "No", {0, -52}, {130, 32}), "", 20);
    engine::Label* sales = ShellLayout::Text(ShellLayout::Node(slot->transform(), "Sales", {0, -52}, {130, 32}), "", 22);
    engine::RectTransform* frame = ShellLayout::Stretch(slot->transform(), "SelectedFrame");
    ShellLayout::Picture(frame, "menu_select_frame", true)->SetRaycastTarget(false);
    auto* displayer = slot->gameObject()->AddComponent<Common::ItemInformationDisplayer>();
    displayer->SetIcon(icon);
    displayer->SetNoLabel(no);
    auto* slotButton = slot->gameObject()->AddComponent<BookItemListCellButton>();
    // The values must follow the field order of Parts. `no` and `sales` share a type, so swapping
    // them would still compile.
    slotButton->SetParts({displayer, no, sales, icon, button, frame->gameObject(), group});
    return slotButton;
}

// Makes the pattern row for the scroller. The anchors run from left edge to right with a size
// offset of 0, so a row is as wide as its parent. Both vertical anchors are 0.5, so the size's y
// is the real height, which the list reads back.
BookItemListCell* BuildCell(engine::Transform* parent) {
    engine::RectTransform* node = ShellLayout::Node(parent, "BookItemListCell", {0, 0}, {0, CellHeight});
    node->SetAnchorMin({0, 0.5f});
    node->SetAnchorMax({1, 0.5f});
    auto* cell = node->gameObject()->AddComponent<BookItemListCell>();
    for (int i = 0; i < BookItemList::ButtonsPerCell; ++i) cell->AddButton(BuildSlot(node->transform(), i));
    node->gameObject()->SetActive(false);
    return cell;
}

BookItemInformationWindow* BuildInformation(engine::Transform* panel) {
    engine::RectTransform* node = ShellLayout::Node(panel, "BookItemInformationWindow", {0, InfoY}, InfoSize);
    ShellLayout::Picture(node, "menu_cell", true);
    engine::Transform* t = node->transform();
    engine::RectTransform* iconNode = ShellLayout::Node(t, "Icon", {-230, 40}, {140, 140});
    engine::Image* icon = ShellLayout::Picture(iconNode, "item_1");
    icon->SetPreserveAspect(true);
    engine::Label* no = ShellLayout::Text(ShellLayout::Node(t, "No", {-230, -60}, {150, 36}), "", 22);
    engine::Label* name = MenuWindowLayout::LeftText(t, "Name", {70, 100}, {430, 48}, 32);
    engine::Label* howToGet = MenuWindowLayout::LeftText(t, "HowToGet", {70, 56}, {430, 36}, 22);
    engine::Label* price = MenuWindowLayout::LeftText(t, "Price", {70, 18}, {430, 36}, 22);
    engine::Label* description = MenuWindowLayout::LeftText(t, "Description", {70, -72}, {430, 120}, 21);
    description->SetOverflowMode(engine::TextOverflow::Ellipsis);
    auto* displayer = node->gameObject()->AddComponent<Common::ItemInformationDisplayer>();
    displayer->SetIcon(icon);
    displayer->SetNoLabel(no);
    displayer->SetNameLabel(name);
    displayer->SetHowToGetLabel(howToGet);
    displayer->SetPriceLabel(price);
    displayer->SetDescriptionLabel(description);
    auto* information = node->gameObject()->AddComponent<BookItemInformationWindow>();
    information->SetDisplayer(displayer);
    return information;
}

std::unique_ptr<GameObject> BuildBookItemSelectWindow() {
    auto shell = MenuWindowLayout::Build("BookItemSelectWindow", PanelSize, "BookItemSelectWindow/Title");
    auto* window = shell.root->AddComponent<BookItemSelectWindow>();
    window->SetCloseButton(shell.closeButton);
    engine::Transform* p = shell.panel;

    ShellLayout::Term(ShellLayout::Node(p, "CompleteRateCaption", {-210, 420}, {220, 50}),
                      "BookItemSelectWindow/CompleteRate", 26);
    engine::Label* rate = ShellLayout::Text(ShellLayout::Node(p, "CompleteRate", {-50, 420}, {120, 60}), "", 38);
    engine::Label* kindLabel = nullptr;
    UI::CustomButton* kind = ShellLayout::Button(p, "KindButton", {190, 420}, {220, 72}, "ui_button_secondary", "", 28,
                                                 &kindLabel);
    auto* kindButton = kind->gameObject()->AddComponent<BookItemNumberKindButton>();
    kindButton->SetParts(kind, kindLabel);

    auto scroll = MenuWindowLayout::ScrollView(p, "List", {0, ListY}, ListSize);
    auto* scroller = scroll.scrollRect->gameObject()->AddComponent<engine::ListScroller>();
    scroller->SetScrollRect(scroll.scrollRect);
    auto* controller = scroll.scrollRect->gameObject()->AddComponent<ScrollerController>();
    controller->SetScroller(scroller);
    BookItemListCell* cell = BuildCell(p);
    auto* list = GameObject::Create("BookItemList", p)->AddComponent<BookItemList>();
    list->SetParts(controller, cell);

    // The hint takes the same place as the information panel and is what the player sees while no
    // item is selected.
    ShellLayout::Term(ShellLayout::Node(p, "Hint", {0, InfoY}, {560, 100}), "BookItemSelectWindow/Hint", 26);
    BookItemInformationWindow* information = BuildInformation(p);
    window->SetParts(list, kindButton, rate, information);
    // `root` is a member of `shell`, not a local variable, so it would not be moved out without
    // std::move.
    return std::move(shell.root);
}

} // namespace

// ---- slot -----------------------------------------------------------------------------------

void BookItemListCellButton::SetParts(const Parts& parts) {
    _informationDisplayer = parts.informationDisplayer;
    _noLabel = parts.noLabel;
    _salesLabel = parts.salesLabel;
    _icon = parts.icon;
    _button = parts.button;
    _selectedFrame = parts.selectedFrame;
    _canvasGroup = parts.canvasGroup;
}

void BookItemListCellButton::Awake() {
    _selectedFrame->SetActive(false);
    _button->OnClickAsObservable()
        .Where([this](engine::Unit) {
            // `_holdsItem` comes first because an empty slot has no item to ask for an id. An
            // undiscovered item cannot be selected, and a lit frame means the item is already
            // selected, so tapping it again does nothing.
            return _holdsItem && Save::Items().IsVisible(_itemData->Id()) && !_selectedFrame->activeSelf();
        })
        .Subscribe([this](engine::Unit) {
            MessageSystem::Publish(BookItemSelectMessage{_itemData});
            Menu::PlayMenuSe(Se::Select, 0.7f);
        })
        .AddTo(this);
    MessageSystem::Receive<BookItemSelectMessage>()
        .Subscribe([this](const BookItemSelectMessage& message) {
            // Every slot hears each selection. Those with the same id light their frame and the
            // others put theirs out, so nobody has to remember the previous one.
            _selectedFrame->SetActive(_holdsItem && message.ItemData && message.ItemData->Id() == _itemData->Id());
        })
        .AddTo(this);
}

void BookItemListCellButton::Setup(const ItemData* itemData, BookItemNumberKind numberKind) {
    // Must come before `_itemData` is replaced: the panel compares this id with the item it shows
    // and closes on a match. The frame goes out on the next line, so both drop the selection
    // together, even when the slot is given the same item again.
    if (_holdsItem) MessageSystem::Publish(BookItemDeselectMessage{_itemData});
    _selectedFrame->SetActive(false);
    _itemData = itemData;
    _holdsItem = itemData != nullptr;
    if (!itemData) {
        _button->Disable();
        _canvasGroup->SetAlpha(0);
        return;
    }
    _informationDisplayer->Display(*itemData);
    _salesLabel->SetText(std::to_string(Save::Items().GetSoldCount(itemData->Id())));
    _icon->SetColor(Save::Items().IsVisible(itemData->Id()) ? Discovered : Undiscovered);
    // The slot may have been empty before, so both the button and the alpha have to be restored.
    _button->Enable();
    _canvasGroup->SetAlpha(1);
    _noLabel->gameObject()->SetActive(numberKind == BookItemNumberKind::No);
    _salesLabel->gameObject()->SetActive(numberKind == BookItemNumberKind::Sales);
}

// ---- row and list ---------------------------------------------------------------------------

void BookItemListCell::Setup(const std::vector<const ItemData*>& items, BookItemNumberKind numberKind) {
    // Runs over the buttons, not the items, so that a short row clears its remaining slots: with 2
    // items, buttons 2 and 3 get null. Items beyond the last button are ignored.
    for (size_t k = 0; k < _buttons.size(); ++k) {
        if (auto* button = _buttons[k].get()) button->Setup(k < items.size() ? items[k] : nullptr, numberKind);
    }
}

void BookItemList::SetParts(ScrollerController* scroller, BookItemListCell* cellPrefab) {
    _scroller = scroller;
    _cellPrefab = cellPrefab;
}

void BookItemList::Awake() {
    const float height = _cellPrefab->rectTransform()->sizeDelta().y;
    // Division rounded up: 8 items give (8 + 3) / 4 = 2 rows, 9 items give 3, and an empty table
    // gives 0.
    _scroller->Initialize([this] { return (static_cast<int>(_items.size()) + ButtonsPerCell - 1) / ButtonsPerCell; },
                          [height](int) { return height; },
                          [this](engine::ListCellView* cell, int index) { SetupCellView(cell, index); }, _cellPrefab.get());
    Reload();
}

// Refills the items but does not tell the scroller; SetNumberKind does that. The entries point to
// the table's own items, so those must stay in place while the list is in use.
void BookItemList::Reload() {
    _items.clear();
    for (const auto& item : MasterData::MD::Item().GetAllData()) _items.push_back(&item);
    // A stable sort, so items with equal numbers keep their order in the table.
    std::stable_sort(_items.begin(), _items.end(), [](const ItemData* a, const ItemData* b) { return a->No() < b->No(); });
}

void BookItemList::SetNumberKind(BookItemNumberKind kind) {
    _numberKind = kind;
    _scroller->Reload();
}

// `index` must be below the row count given in Awake, or `from` would lie past the end of
// `_items`.
void BookItemList::SetupCellView(engine::ListCellView* cell, int index) {
    const size_t from = static_cast<size_t>(index) * ButtonsPerCell;
    // Shortens the last row: with 10 items, row 2 starts at 8 and ends at min(12, 10) = 10, so it
    // holds two.
    const size_t to = std::min(from + ButtonsPerCell, _items.size());
    const std::vector<const ItemData*> row(_items.begin() + static_cast<std::ptrdiff_t>(from),
                                           _items.begin() + static_cast<std::ptrdiff_t>(to));
    static_cast<BookItemListCell*>(cell)->Setup(row, _numberKind);
}

// ---- number kind ----------------------------------------------------------------------------

BookItemNumberKind BookItemNumberKindButton::DefaultKind() { return g_defaultKind; }
// Resets the remembered value only. A button that is already awake keeps its kind until it is
// changed.
void BookItemNumberKindButton::ResetDefaultKind() { g_defaultKind = BookItemNumberKind::No; }

void BookItemNumberKindButton::SetParts(UI::CustomButton* button, engine::Label* label) {
    _button = button;
    _label = label;
}

void BookItemNumberKindButton::Awake() {
    SetKind(g_defaultKind);
    _button->OnClickAsObservable()
        .Subscribe([this](engine::Unit) {
            Menu::PlayMenuSe(Se::Tab, 0.4f);
            SetNextKind();
        })
        .AddTo(this);
}

// Each change of kind goes through here, which keeps the property, the label and the remembered
// kind the same.
void BookItemNumberKindButton::SetKind(BookItemNumberKind kind) {
    _kindProperty.SetValue(kind);
    _label->SetText(Menu::BookItemNumberKindExtensions::GetName(kind));
    g_defaultKind = kind;
}

// Steps by number and wraps: No is 0 and goes to 1, while Sales goes to 2, which equals Count and
// becomes 0. The enum's values therefore have to run from 0 without gaps.
void BookItemNumberKindButton::SetNextKind() {
    int next = static_cast<int>(_kindProperty.Value()) + 1;
    if (next >= Menu::BookItemNumberKindExtensions::Count) next = 0;
    SetKind(static_cast<BookItemNumberKind>(next));
}

// ---- information panel ----------------------------------------------------------------------

void BookItemInformationWindow::Initialize() {
    // Called once, from the window's Awake; a further call would add a second pair of
    // subscriptions.
    _itemData = nullptr;
    gameObject()->SetActive(false);
    MessageSystem::Receive<BookItemSelectMessage>()
        .Subscribe([this](const BookItemSelectMessage& message) {
            gameObject()->SetActive(true);
            _itemData = message.ItemData;
            if (_itemData) _itemInformationDisplayer->Display(*_itemData);
        })
        .AddTo(this);
    MessageSystem::Receive<BookItemDeselectMessage>()
        .Where([this](const BookItemDeselectMessage& message) {
            // Slots publish this for any item they give up, selected or not, so the panel closes
            // just for the one it shows.
            return _itemData && message.ItemData && message.ItemData->Id() == _itemData->Id();
        })
        .Subscribe([this](const BookItemDeselectMessage&) {
            _itemData = nullptr;
            gameObject()->SetActive(false);
        })
        .AddTo(this);
}

// ---- window ---------------------------------------------------------------------------------

void BookItemSelectWindow::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(AssetPath), &BuildBookItemSelectWindow);
}

BookItemSelectWindow* BookItemSelectWindow::Create(engine::Transform* parent) {
    return CreateFrom<BookItemSelectWindow>(AssetPath, parent);
}

void BookItemSelectWindow::SetParts(BookItemList* list, BookItemNumberKindButton* kindButton,
                                    engine::Label* completeRateLabel, BookItemInformationWindow* information) {
    _bookItemList = list;
    _kindButton = kindButton;
    _completeRateLabel = completeRateLabel;
    _information = information;
}

void BookItemSelectWindow::Awake() {
    MenuWindow::Awake();
    _information->Initialize();
    // The list starts on the button's kind, so a kind remembered from the last book shows at once.
    _bookItemList->SetNumberKind(_kindButton->kind());
    // Skip(1) drops the first value, the current kind, which the call above has already given to
    // the list.
    _kindButton->Kind().Skip(1).Subscribe([this](BookItemNumberKind kind) { _bookItemList->SetNumberKind(kind); }).AddTo(this);
    UpdateCompleteRate();
}

int BookItemSelectWindow::CompleteRatePercent() {
    const auto& items = MasterData::MD::Item().GetAllData();
    if (items.empty()) return 0;
    const auto discovered = std::count_if(items.begin(), items.end(),
                                          [](const ItemData& item) { return Save::Items().IsVisible(item.Id()); });
    // Both counts become floats first, since an integer division would give 0 until every item is
    // found. With 30 of 120 items discovered the value is 0.25, which is 25 percent.
    return Common::Rate::FromValue(static_cast<float>(discovered) / static_cast<float>(items.size())).Percent();
}

void BookItemSelectWindow::UpdateCompleteRate() {
    _completeRateLabel->SetText(engine::Format("{0}%", CompleteRatePercent()));
}

} // namespace Korvane::Scripts::Scenes::Store
