/*
 * Builds the object trees of the letter windows and the post box in code. Register files a builder
 * for each window under its AssetPath, and nothing is built until a builder is called. A builder
 * makes the frame, adds the window component to the root, creates the parts and hands them over
 * through SetParts, then gives the root to its caller. The post box is built directly into a
 * parent instead, with its object switched off while the parts are set. Cells are made once per
 * list, as the model for its rows.
 */
#include "store/letters/LetterTemplates.h"

#include <memory>
#include <string>

#include "data/rules/ItemInformationDisplayer.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorEffect.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SpriteManager.h"
#include "foundation/StringExtensions.h"
#include "foundation/animation/ImageCharacter.h"
#include "foundation/effects/NewMark.h"
#include "store/letters/LetterItemInformationWindow.h"
#include "store/letters/LetterItemList.h"
#include "store/letters/LetterItemListCell.h"
#include "store/letters/LetterItemSelectWindow.h"
#include "store/letters/LetterList.h"
#include "store/letters/LetterListWindow.h"
#include "store/letters/LetterRecordList.h"
#include "store/letters/LetterRecordListWindow.h"
#include "store/letters/LetterRecordWindow.h"
#include "store/letters/LetterWindow.h"
#include "store/windows/StoreWindowParts.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using engine::GameObject;
using engine::Vector2;
using StringExtensions = Korvane::StringExtensions;
using namespace WindowParts;

// Sizes and places are shared by the builders below, so a change here moves every window that uses
// the value; both list windows use ListPanel, ListSize and ListY.
constexpr Vector2 ListPanel{640, 1000};
constexpr Vector2 ListSize{580, 800};
constexpr float ListY = -50;
constexpr float LetterCellHeight = 150;
// If places are centres, the column runs without overlap: sender from 390 to 210, title 210 to
// 150, text 120 to -300, button -342 to -438, inside a panel reaching 500 either way.
constexpr Vector2 LetterPanel{640, 1000};
constexpr Vector2 SenderSize{180, 180};
constexpr float SenderY = 300;
constexpr float LetterTitleY = 180;
constexpr Vector2 LetterTextSize{560, 420};
constexpr float LetterTextY = -90;
constexpr Vector2 WideButton{340, 96};
constexpr float WideButtonY = -390;
// Counted the same way, the list spans 460 to -140 and the information plate -210 to -490, which
// leaves 70 between them in a panel reaching 550 either way.
constexpr Vector2 ChoicePanel{680, 1100};
constexpr Vector2 ChoiceListSize{620, 600};
constexpr float ChoiceListY = 160;
constexpr float ItemCellHeight = 150;
constexpr float ItemButtonSize = 140;
// Ten more than ItemButtonSize, which is the gap between neighbouring buttons.
constexpr float ItemButtonStep = 150;
constexpr Vector2 InformationSize{620, 280};
constexpr float InformationY = -350;
constexpr Vector2 PostBoxSize{110, 138};

// Returns the image, not the NewMark added to it: the list cell takes its game object, while the
// post box fetches the component from it.
engine::Image* NewMarkImage(GameObject* parent, Vector2 position) {
    engine::Image* mark = Picture(parent, "NewMark", "ui_new_mark", {72, 40}, position);
    mark->gameObject()->AddComponent<Common::NewMark>();
    return mark;
}

// Only sizes and places the character; who it is gets decided later, when a cell or window calls
// InitializePlayIfNeeded with the sender's id. It is separate from LetterRows::Sender, which finds
// the row.
Common::ImageCharacter* Sender(GameObject* parent, Vector2 size, Vector2 position) {
    Common::ImageCharacter* character = Common::ImageCharacter::Create(parent->transform());
    auto* rt = character->GetComponent<engine::RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return character;
}

// A row of the letter lists; an inactive child of the list, copied by its scroller.
LetterListCell* LetterCell(GameObject* list) {
    GameObject* cell = Node(list, "LetterListCell", {0, LetterCellHeight});
    auto* rt = cell->GetComponent<engine::RectTransform>();
    // The anchors span the parent's full width, so the size below counts from them: 0 adds nothing
    // to that width, and the height is 150 outright.
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({1, 0.5f});
    rt->SetSizeDelta({0, LetterCellHeight});
    auto* view = cell->AddComponent<LetterListCell>();
    // Twelve lower than the row, 138 against 150, so buttons in neighbouring rows do not touch.
    UI::CustomButton* button = Button(cell, "Button", "ui_cell", {560, LetterCellHeight - 12}, {});
    GameObject* face = button->gameObject();
    Common::ImageCharacter* character = Sender(face, {112, 112}, {-210, 0});
    engine::Label* title = Text(face, "Title", {380, 60}, {60, 18}, 30, {}, engine::TextAnchor::MiddleLeft);
    engine::Label* name = Text(face, "Name", {380, 44}, {60, -34}, 24, {}, engine::TextAnchor::MiddleLeft);
    // A tag on the cell's top edge, above the longest titles.
    engine::Image* mark = NewMarkImage(face, {240, 62});
    // Matched by position to LetterListCell::Parts. Title and name are both labels, so swapping
    // them would compile and show each text in the other's place.
    view->SetParts({button, title, name, character, mark->gameObject()});
    return view;
}

// The empty and complete notes both use this one place, so they would lie on top of each other if
// shown together.
engine::Label* ListLine(GameObject* parent, const char* name, const std::string& text) {
    return Text(parent, name, {520, 120}, {0, 100}, 32, text);
}

std::unique_ptr<GameObject> BuildLetterListWindow() {
    Frame frame = WindowFrame("LetterListWindow", ListPanel);
    auto* window = frame.root->AddComponent<LetterListWindow>();
    Title(frame.panel, StringExtensions::Localized("LetterListWindow/Title"));
    UI::CustomButton* close = CloseButton(frame.panel);
    ScrollerController* scroller = ListView(frame.panel, ListSize, {0, ListY});
    // The list sits on the scroller's own object, and the cell becomes a child of that object.
    auto* list = scroller->gameObject()->AddComponent<LetterList>();
    LetterListCell* cell = LetterCell(scroller->gameObject());
    engine::Label* empty = ListLine(frame.panel, "Empty", StringExtensions::Localized("LetterListWindow/Empty"));
    engine::Label* complete = ListLine(frame.panel, "Complete", StringExtensions::Localized("LetterListWindow/Complete"));
    list->SetParts({scroller, cell, empty->gameObject(), complete->gameObject()});
    window->SetParts(close, list);
    // The move is needed: root is a member of a local, which a plain return would try to copy, and
    // a unique_ptr cannot be copied. The raw pointers given to SetParts stay valid, as the objects
    // themselves do not move.
    return std::move(frame.root);
}

std::unique_ptr<GameObject> BuildLetterRecordListWindow() {
    Frame frame = WindowFrame("LetterRecordListWindow", ListPanel);
    auto* window = frame.root->AddComponent<LetterRecordListWindow>();
    Title(frame.panel, StringExtensions::Localized("LetterRecordListWindow/Title"));
    UI::CustomButton* close = CloseButton(frame.panel);
    ScrollerController* scroller = ListView(frame.panel, ListSize, {0, ListY});
    auto* list = scroller->gameObject()->AddComponent<LetterRecordList>();
    LetterListCell* cell = LetterCell(scroller->gameObject());
    engine::Label* empty = ListLine(frame.panel, "Empty", StringExtensions::Localized("LetterRecordListWindow/Empty"));
    // This list has no complete note, so that part is null; only the empty note is built.
    list->SetParts({scroller, cell, empty->gameObject(), nullptr});
    window->SetParts(close, list);
    return std::move(frame.root);
}

// What the letter and the record window share: title, sender, the letter's title and its text.
struct LetterBody {
    // Owns the whole tree through its root; the pointers below lead into that tree and are good
    // only as long as it lives.
    Frame frame;
    UI::CustomButton* close = nullptr;
    Common::ImageCharacter* character = nullptr;
    engine::Label* title = nullptr;
    engine::Label* message = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

// Builds the shared part without a window component, because each caller adds its own type to the
// root. The name goes to the frame as it is, while titleKey is looked up as localized text.
LetterBody LetterFrame(const char* name, const char* titleKey) {
    LetterBody body;
    body.frame = WindowFrame(name, LetterPanel);
    Title(body.frame.panel, StringExtensions::Localized(titleKey));
    body.close = CloseButton(body.frame.panel);
    body.character = Sender(body.frame.panel, SenderSize, {0, SenderY});
    body.title = Text(body.frame.panel, "LetterTitle", {560, 60}, {0, LetterTitleY}, 34);
    // Gives back two things: the scroll view as its result and the text label inside it through
    // the last argument.
    body.scroll = TextScrollView(body.frame.panel, LetterTextSize, {0, LetterTextY}, 30, &body.message);
    return body;
}

std::unique_ptr<GameObject> BuildLetterWindow() {
    LetterBody body = LetterFrame("LetterWindow", "LetterWindow/Title");
    auto* window = body.frame.root->AddComponent<LetterWindow>();
    // Sits where the record window has its switch button, with the same size and place, so the two
    // windows share one layout.
    UI::CustomButton* give = Button(body.frame.panel, "ItemSelectButton", "ui_button_primary", WideButton,
                                    {0, WideButtonY}, StringExtensions::Localized("LetterWindow/Give"));
    window->SetParts({body.close, give, body.character, body.title, body.message, body.scroll});
    return std::move(body.frame.root);
}

std::unique_ptr<GameObject> BuildLetterRecordWindow() {
    LetterBody body = LetterFrame("LetterRecordWindow", "LetterRecordWindow/Title");
    auto* window = body.frame.root->AddComponent<LetterRecordWindow>();
    // Starts with the caption for the thanks, since the window opens on the letter and the caption
    // names the other side.
    UI::CustomButton* toggle = Button(body.frame.panel, "SwitchButton", "ui_button_secondary", WideButton,
                                      {0, WideButtonY}, StringExtensions::Localized("LetterRecordWindow/Thanks"));
    // Button returns the button alone, so its caption is looked up among the children; the window
    // needs it to change the text on each switch.
    engine::Label* label = toggle->GetComponentInChildren<engine::Label>();
    window->SetParts({body.close, toggle, label, body.character, body.title, body.message, body.scroll});
    return std::move(body.frame.root);
}

LetterItemListCellButton* ItemButton(GameObject* cell, float x) {
    GameObject* go = Node(cell, "LetterItemListCellButton", {ItemButtonSize, ItemButtonSize}, {x, 0});
    // The group is on the button's root object, above the icon, plate, label and frame, and is
    // passed to the view with them.
    auto* group = go->AddComponent<engine::CanvasGroup>();
    auto* face = go->AddComponent<engine::Image>();
    face->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_cell"));
    face->SetType(engine::Image::Type::Sliced);
    auto* button = go->AddComponent<UI::CustomButton>();
    // The face is added by hand here, not by the Button helper, so the button has to be told which
    // image is its own.
    button->SetImage(face);
    engine::Image* icon = Picture(go, "Icon", "item_1", {100, 100}, {0, 8});
    // Outline and colour effect go on the icon's object, not on the face, so that they belong to
    // the item picture alone.
    auto* glow = icon->gameObject()->AddComponent<engine::Outline>();
    auto* light = icon->gameObject()->AddComponent<engine::ColorEffect>();
    Picture(go, "StockPlate", "ui_plate", {64, 36}, {38, -46}, true);
    engine::Label* stock = Text(go, "Stock", {60, 32}, {38, -46}, 22);
    // As large as the button itself, so it rings the whole face; the view gets its game object and
    // can switch it as a whole.
    engine::Image* frameImage = Picture(go, "SelectedFrame", "ui_select_frame", {ItemButtonSize, ItemButtonSize}, {}, true);
    // Given just an icon and a stock label; the information plate further down uses the same
    // component with number, name and description as well.
    auto* displayer = go->AddComponent<Common::ItemInformationDisplayer>();
    displayer->SetIcon(icon);
    displayer->SetStockLabel(stock);
    auto* view = go->AddComponent<LetterItemListCellButton>();
    view->SetParts({displayer, button, frameImage->gameObject(), group, glow, light});
    return view;
}

LetterItemListCell* ItemCell(GameObject* list) {
    GameObject* cell = Node(list, "LetterItemListCell", {0, ItemCellHeight});
    auto* rt = cell->GetComponent<engine::RectTransform>();
    // Stretched across the list like the letter cell: full width from the anchors, fixed height
    // from the size.
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({1, 0.5f});
    rt->SetSizeDelta({0, ItemCellHeight});
    auto* view = cell->AddComponent<LetterItemListCell>();
    // The 1.5 centres a row of four: i = 0, 1, 2, 3 gives x = -225, -75, 75, 225. Another
    // ButtonsPerCell needs another offset, or the row sits to one side.
    for (int i = 0; i < LetterItemList::ButtonsPerCell; ++i)
        view->AddButton(ItemButton(cell, (static_cast<float>(i) - 1.5f) * ItemButtonStep));
    return view;
}

std::unique_ptr<GameObject> BuildLetterItemSelectWindow() {
    Frame frame = WindowFrame("LetterItemSelectWindow", ChoicePanel);
    auto* window = frame.root->AddComponent<LetterItemSelectWindow>();
    Title(frame.panel, StringExtensions::Localized("LetterItemSelectWindow/Title"));
    UI::CustomButton* close = CloseButton(frame.panel);
    ScrollerController* scroller = ListView(frame.panel, ChoiceListSize, {0, ChoiceListY});
    auto* list = scroller->gameObject()->AddComponent<LetterItemList>();
    LetterItemListCell* cell = ItemCell(scroller->gameObject());
    // Shares ChoiceListY with the list, so the note stays at the list's height if the list is
    // moved.
    engine::Label* empty = Text(frame.panel, "Empty", {520, 120}, {0, ChoiceListY}, 32,
                                StringExtensions::Localized("LetterItemSelectWindow/Empty"));
    list->SetParts({scroller, cell, empty->gameObject()});

    // Built into the same panel as the list, not as a window of its own, despite the name of its
    // component.
    GameObject* info = Node(frame.panel, "LetterItemInformationWindow", InformationSize, {0, InformationY});
    auto* plate = info->AddComponent<engine::Image>();
    plate->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_cell"));
    plate->SetType(engine::Image::Type::Sliced);
    // The plate is only a backdrop, so it is kept from catching taps.
    plate->SetRaycastTarget(false);
    engine::Image* icon = Picture(info, "Icon", "item_1", {140, 140}, {-220, 40});
    engine::Label* number = Text(info, "No", {140, 40}, {-220, -60}, 24);
    engine::Label* name = Text(info, "Name", {420, 50}, {70, 90}, 32, {}, engine::TextAnchor::MiddleLeft);
    engine::Label* description = Text(info, "Description", {420, 150}, {70, -20}, 24, {}, engine::TextAnchor::UpperLeft);
    Picture(info, "StockPlate", "ui_plate", {120, 40}, {-220, -104}, true);
    engine::Label* stock = Text(info, "Stock", {110, 36}, {-220, -104}, 24);
    // Collects the five parts made above, so that the information component needs this one
    // reference and not each label.
    auto* displayer = info->AddComponent<Common::ItemInformationDisplayer>();
    displayer->SetIcon(icon);
    displayer->SetNoLabel(number);
    displayer->SetNameLabel(name);
    displayer->SetDescriptionLabel(description);
    displayer->SetStockLabel(stock);
    auto* information = info->AddComponent<LetterItemInformationWindow>();
    information->SetInformationDisplayer(displayer);

    // The list comes before the close button here, the other way round from the two list windows.
    window->SetParts(list, close, information);
    return std::move(frame.root);
}

} // namespace

// Only stores function pointers under the paths, so it builds nothing itself. The list, record
// list and record windows pass these same paths to CreateWindow, so registration belongs before
// the first Create.
void LetterTemplates::Register() {
    engine::TemplateRegistry::RegisterGlobal(std::string(LetterListWindow::AssetPath), &BuildLetterListWindow);
    engine::TemplateRegistry::RegisterGlobal(std::string(LetterWindow::AssetPath), &BuildLetterWindow);
    engine::TemplateRegistry::RegisterGlobal(std::string(LetterItemSelectWindow::AssetPath),
                                             &BuildLetterItemSelectWindow);
    engine::TemplateRegistry::RegisterGlobal(std::string(LetterRecordListWindow::AssetPath),
                                             &BuildLetterRecordListWindow);
    engine::TemplateRegistry::RegisterGlobal(std::string(LetterRecordWindow::AssetPath), &BuildLetterRecordWindow);
}

LetterPostButton* LetterTemplates::BuildPostButton(GameObject* parent, Vector2 position) {
    GameObject* root = Node(parent, "LetterPostButton", PostBoxSize, {});
    // The place goes to the button while the root stays at zero, because LetterPostButton lifts
    // the button's own transform and leaves the root alone.
    UI::CustomButton* button = Button(root, "Button", "store_post_box", PostBoxSize, position);
    // Drawn as one whole picture, unlike the sliced cell faces above.
    button->image()->SetType(engine::Image::Type::Simple);
    engine::Image* mark = NewMarkImage(button->gameObject(), {-36, -44});
    // The button finds its parts before it wakes: the parts are set on an inactive object.
    const bool wasActive = root->activeSelf();
    root->SetActive(false);
    auto* post = root->AddComponent<LetterPostButton>();
    post->SetParts(button, mark->GetComponent<Common::NewMark>());
    // Kept as the last step on the object: switching it on can wake the post box, whose Awake
    // lifts the button and may switch the object off again when no letter is posted. A root that
    // was inactive stays so.
    root->SetActive(wasActive);
    return post;
}

} // namespace Korvane::Scripts::Scenes::Store
