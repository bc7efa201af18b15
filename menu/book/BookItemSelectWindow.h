/*
 * Shows the item book: a window with a scrolling list of item slots, a toggle for the figure under
 * each item and a panel for the selected one. The chosen kind flows from the toggle through the
 * window to the list and down to each slot. Selection goes by message instead, so slots and panel
 * hold no pointers to each other. The components get their references from outside, through
 * setters that have to be called before Awake or Initialize uses them.
 */
#pragma once

#include <string_view>
#include <vector>

#include "data/master/ItemData.h"
#include "data/rules/ItemInformationDisplayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListCellView.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "menu/book/BookItemNumberKind.h"
#include "menu/windows/MenuWindow.h"
#include "store/windows/ScrollerController.h"

namespace Korvane::Scripts::Scenes::Store {

using Menu::BookItemNumberKind;

// One item slot of the book: the item in colour once discovered, a dark silhouette before, with
// its number or units sold under it. Tapping a discovered item selects it.
class BookItemListCellButton : public CustomMonoBehaviour {
public:
    BookItemListCellButton() = default;
    BookItemListCellButton(const BookItemListCellButton&) = default;

    // `itemData` null: the empty slot at the end of the last row.
    void Setup(const MasterData::ItemData* itemData, BookItemNumberKind numberKind);

    struct Parts {
        Common::ItemInformationDisplayer* informationDisplayer;
        engine::Label* noLabel;
        engine::Label* salesLabel;
        engine::Image* icon;
        UI::CustomButton* button;
        engine::GameObject* selectedFrame;
        engine::CanvasGroup* canvasGroup;
    };
    void SetParts(const Parts& parts);
    const MasterData::ItemData* itemData() const { return _itemData; }
    engine::Label* noLabel() const { return _noLabel.get(); }
    engine::Label* salesLabel() const { return _salesLabel.get(); }
    engine::Image* icon() const { return _icon.get(); }
    UI::CustomButton* button() const { return _button.get(); }
    engine::GameObject* selectedFrame() const { return _selectedFrame.get(); }
    engine::CanvasGroup* canvasGroup() const { return _canvasGroup.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<Common::ItemInformationDisplayer> _informationDisplayer;
    engine::Ref<engine::Label> _noLabel;
    engine::Ref<engine::Label> _salesLabel;
    engine::Ref<engine::Image> _icon;
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::GameObject> _selectedFrame;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    // Points to an item of the table and does not own it; null in an empty slot and before the
    // first Setup.
    const MasterData::ItemData* _itemData = nullptr;
    // Setup keeps this true exactly when `_itemData` is not null; the callbacks test it before
    // they use the item.
    bool _holdsItem = false;
};

// A row of four slots.
class BookItemListCell : public engine::ListCellView {
public:
    BookItemListCell() = default;
    BookItemListCell(const BookItemListCell&) = default;

    void Setup(const std::vector<const MasterData::ItemData*>& items, BookItemNumberKind numberKind);
    // The order of the calls decides which item a button gets: the first button added takes the
    // first item of the row.
    void AddButton(BookItemListCellButton* button) { _buttons.emplace_back(button); }
    // Throws std::out_of_range past the last button, and for a negative index too, which becomes a
    // huge size_t.
    BookItemListCellButton* button(int index) const { return _buttons.at(static_cast<size_t>(index)).get(); }

private:
    std::vector<engine::Ref<BookItemListCellButton>> _buttons;
};

// Every item of the item table in number order, four to a row.
class BookItemList : public CustomMonoBehaviour {
public:
    // The row count, the items cut for each row and the slots built per row all use this. The
    // offset of 1.5 in BuildSlot fits four slots only, so it has to change along with it.
    static constexpr int ButtonsPerCell = 4;

    BookItemList() = default;
    BookItemList(const BookItemList&) = default;

    // Reads the table again; rows on screen follow only after SetNumberKind, which reloads the
    // scroller.
    void Reload();
    void SetNumberKind(BookItemNumberKind kind);
    // Callback for the scroller. `index` counts rows, not items, so row 3 starts at item 12.
    void SetupCellView(engine::ListCellView* cell, int index);
    BookItemNumberKind numberKind() const { return _numberKind; }
    const std::vector<const MasterData::ItemData*>& items() const { return _items; }

    void SetParts(ScrollerController* scroller, BookItemListCell* cellPrefab);
    ScrollerController* scroller() const { return _scroller.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<ScrollerController> _scroller;
    // The pattern for the rows; its height is used for every one of them.
    engine::Ref<BookItemListCell> _cellPrefab;
    std::vector<const MasterData::ItemData*> _items;
    BookItemNumberKind _numberKind = BookItemNumberKind::No;
};

// Switches between numbers and units sold; the choice lasts for the rest of the run.
class BookItemNumberKindButton : public CustomMonoBehaviour {
public:
    BookItemNumberKindButton() = default;
    // A copy takes over the button and the label but not the property, which starts again at No
    // with no subscribers. Awake then sets the remembered kind.
    BookItemNumberKindButton(const BookItemNumberKindButton& other)
        : CustomMonoBehaviour(other), _button(other._button), _label(other._label) {}

    engine::Observable<BookItemNumberKind> Kind() const { return _kindProperty.AsObservable(); }
    BookItemNumberKind kind() const { return _kindProperty.Value(); }
    void SetKind(BookItemNumberKind kind);
    void SetNextKind();
    // The kind chosen last in this run.
    static BookItemNumberKind DefaultKind();
    static void ResetDefaultKind();

    void SetParts(UI::CustomButton* button, engine::Label* label);
    UI::CustomButton* button() const { return _button.get(); }
    engine::Label* label() const { return _label.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::Label> _label;
    engine::ReactiveProperty<BookItemNumberKind> _kindProperty{BookItemNumberKind::No};
};

// The details of the selected item; hidden until one is selected. Stays subscribed while hidden.
class BookItemInformationWindow : public CustomMonoBehaviour {
public:
    BookItemInformationWindow() = default;
    BookItemInformationWindow(const BookItemInformationWindow&) = default;

    // Has to run before the first selection, or the panel would miss it.
    void Initialize();
    const MasterData::ItemData* itemData() const { return _itemData; }
    void SetDisplayer(Common::ItemInformationDisplayer* displayer) { _itemInformationDisplayer = displayer; }

private:
    engine::Ref<Common::ItemInformationDisplayer> _itemInformationDisplayer;
    // The item on show, not owned. Cleared when the panel closes, so later deselect messages find
    // nothing to match.
    const MasterData::ItemData* _itemData = nullptr;
};

// The item book: the completion rate, the number-kind toggle and the list.
class BookItemSelectWindow : public Menu::MenuWindow {
public:
    // The key that RegisterTemplate files the builder under and Create asks for, so registering
    // has to come before the first Create.
    static constexpr std::string_view AssetPath = "Prefabs/BookItemSelectWindow.prefab";

    BookItemSelectWindow() = default;
    BookItemSelectWindow(const BookItemSelectWindow&) = default;

    static BookItemSelectWindow* Create(engine::Transform* parent = nullptr);
    static void RegisterTemplate();

    // The share of discovered items, as a whole percent; 0 for an empty table.
    static int CompleteRatePercent();
    // Counts again and rewrites the label. Awake calls it once, so items discovered while the
    // window is open need another call.
    void UpdateCompleteRate();

    // Awake uses all four without a null check, so they have to be set before it runs.
    void SetParts(BookItemList* list, BookItemNumberKindButton* kindButton, engine::Label* completeRateLabel,
                  BookItemInformationWindow* information);
    BookItemList* bookItemList() const { return _bookItemList.get(); }
    BookItemNumberKindButton* kindButton() const { return _kindButton.get(); }
    engine::Label* completeRateLabel() const { return _completeRateLabel.get(); }
    BookItemInformationWindow* informationWindow() const { return _information.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<BookItemList> _bookItemList;
    engine::Ref<BookItemNumberKindButton> _kindButton;
    engine::Ref<engine::Label> _completeRateLabel;
    engine::Ref<BookItemInformationWindow> _information;
};

} // namespace Korvane::Scripts::Scenes::Store
