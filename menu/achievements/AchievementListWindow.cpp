/*
 * Builds the achievement window in code and keeps its counter and list current. RegisterTemplate
 * files the builder under AssetPath, the path Create asks for. The builder makes the panel, one
 * inactive row template, the list and the filter button, and wires them together through their
 * SetParts methods. On Open the counter is recomputed and the list reloaded from master and save
 * data, while the tutorial waits for the window controller's opened event.
 */
#include "menu/achievements/AchievementListWindow.h"

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/Format.h"
#include "engine/core/Templates.h"
#include "engine/ui/ListScroller.h"
#include "foundation/ShellLayout.h"
#include "menu/windows/MenuWindowLayout.h"
#include "story/TutorialPlayer.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using Common::ShellLayout;
using Menu::MenuWindowLayout;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 PanelSize{680, 1140};
constexpr Vector2 ListSize{630, 880};
constexpr float ListY = -110;
constexpr float CellHeight = 160;
constexpr Vector2 IconSize{112, 112};

// Builds the row that the scroller receives as its cell prefab. The texts start empty because
// AchievementListCell::Setup fills them for each row.
Collecting::AchievementListCell* BuildCell(engine::Transform* parent) {
    engine::RectTransform* cellNode = ShellLayout::Node(parent, "AchievementListCell", {0, 0}, {0, CellHeight});
    // With the x anchors at both edges and a width of 0, the row takes its parent's width. Both y
    // anchors sit in the middle, so sizeDelta().y stays CellHeight, the 160 that
    // AchievementList::Awake reads as the row height.
    cellNode->SetAnchorMin({0, 0.5f});
    cellNode->SetAnchorMax({1, 0.5f});
    GameObject* cellGo = cellNode->gameObject();
    // The plate is 150 high in a row of 160, which leaves 5 free above and below it.
    engine::RectTransform* plate = ShellLayout::Node(cellNode->transform(), "Plate", {0, 0}, {610, CellHeight - 10});
    ShellLayout::Picture(plate, "menu_cell", true)->SetRaycastTarget(false);
    // Same place and size as the plate; Setup switches it on for cleared achievements and off for
    // the others.
    engine::RectTransform* frame = ShellLayout::Node(cellNode->transform(), "Frame", {0, 0}, {610, CellHeight - 10});
    ShellLayout::Picture(frame, "menu_cell_cleared", true)->SetRaycastTarget(false);
    engine::RectTransform* iconNode = ShellLayout::Node(cellNode->transform(), "Icon", {-235, 8}, IconSize);
    // This sprite is only a start value, as Setup picks one by the achievement's rank.
    engine::Image* icon = ShellLayout::Picture(iconNode, "icon_achievement_1");
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    engine::Label* no = ShellLayout::Text(ShellLayout::Node(cellNode->transform(), "No", {-235, -56}, {130, 30}), "", 20);
    engine::Label* title = MenuWindowLayout::LeftText(cellNode->transform(), "Title", {70, 44}, {450, 44}, 28);
    title->SetOverflowMode(engine::TextOverflow::Ellipsis);
    title->SetEnableWordWrapping(false);
    engine::Label* description =
        MenuWindowLayout::LeftText(cellNode->transform(), "Description", {70, -6}, {450, 60}, 21);
    description->SetOverflowMode(engine::TextOverflow::Ellipsis);

    engine::RectTransform* gaugeNode = ShellLayout::Node(cellNode->transform(), "ProgressGauge", {10, -50}, {330, 26});
    ShellLayout::Picture(gaugeNode, "ui_gauge_frame", true)->SetRaycastTarget(false);
    engine::RectTransform* fill = ShellLayout::Stretch(gaugeNode->transform(), "Fill");
    ShellLayout::Picture(fill, "ui_gauge_fill", true)->SetRaycastTarget(false);
    auto* gauge = gaugeNode->gameObject()->AddComponent<engine::Slider>();
    gauge->SetFillRect(fill);
    // The slider only displays progress, so the player must not be able to drag it.
    gauge->SetInteractable(false);
    engine::Label* progress =
        ShellLayout::Text(ShellLayout::Node(gaugeNode->transform(), "ProgressLabel", {250, 0}, {160, 30}), "", 22);

    auto* cell = cellGo->AddComponent<Collecting::AchievementListCell>();
    // The values are matched to Parts by position. The labels share one type, so swapping two of
    // them would compile and show texts in the wrong places.
    cell->SetParts({no, title, description, icon, frame->gameObject(), gauge, progress});
    // The template sits in the panel itself, so it is switched off to keep it from showing there
    // as a stray row.
    cellGo->SetActive(false);
    return cell;
}

std::unique_ptr<GameObject> BuildAchievementListWindow() {
    auto shell = MenuWindowLayout::Build("AchievementListWindow", PanelSize, "AchievementListWindow/Title");
    auto* window = shell.root->AddComponent<AchievementListWindow>();
    window->SetCloseButton(shell.closeButton);

    engine::Label* progress =
        ShellLayout::Text(ShellLayout::Node(shell.panel, "ProgressLabel", {-150, 390}, {260, 60}), "", 40);
    // Filled in by ShellLayout::Button through the pointer passed below, then handed to the filter
    // component, which writes the caption.
    engine::Label* filterLabel = nullptr;
    UI::CustomButton* filterButton = ShellLayout::Button(shell.panel, "FilterButton", {170, 390}, {260, 76},
                                                         "ui_button_secondary", "", 28, &filterLabel);

    auto scroll = MenuWindowLayout::ScrollView(shell.panel, "List", {0, ListY}, ListSize);
    auto* scroller = scroll.scrollRect->gameObject()->AddComponent<engine::ListScroller>();
    scroller->SetScrollRect(scroll.scrollRect);
    auto* controller = scroll.scrollRect->gameObject()->AddComponent<ScrollerController>();
    controller->SetScroller(scroller);
    Collecting::AchievementListCell* cellPrefab = BuildCell(shell.panel);

    // Placed at the list's own height, so the notice appears where the rows would be;
    // AchievementList::Reload shows it only when no row is left.
    engine::RectTransform* emptyNode = ShellLayout::Node(shell.panel, "Empty", {0, ListY}, {560, 120});
    ShellLayout::Term(emptyNode, "AchievementListWindow/Empty", 30);

    auto* listGo = GameObject::Create("AchievementList", shell.panel);
    auto* list = listGo->AddComponent<AchievementList>();
    list->SetParts(controller, cellPrefab, emptyNode->gameObject());
    auto* filter = filterButton->gameObject()->AddComponent<_04_Menu::Achievement::AchievementFilterButton>();
    filter->SetParts(filterButton, filterLabel, list);
    window->SetParts(list, progress, filter);
    // The move is needed: shell.root is a member, which a return statement doesn't move by itself,
    // and a unique_ptr can't be copied.
    return std::move(shell.root);
}

} // namespace

void AchievementListWindow::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(AssetPath), &BuildAchievementListWindow);
}

AchievementListWindow* AchievementListWindow::Create(engine::Transform* parent) {
    return CreateFrom<AchievementListWindow>(AssetPath, parent);
}

void AchievementListWindow::SetParts(AchievementList* list, engine::Label* progressLabel,
                                     _04_Menu::Achievement::AchievementFilterButton* filterButton) {
    _achievementList = list;
    _progressLabel = progressLabel;
    _filterButton = filterButton;
}

void AchievementListWindow::Awake() {
    MenuWindow::Awake();
    // Tied to the opened event rather than to Open, so the tutorial starts once the window is up.
    // Nobody awaits the task, hence Forget, and the destroy token lets it end with the window.
    _windowController->OnDidOpenAsObservable()
        .Subscribe([this](engine::Unit) {
            Common::TutorialPlayer::PlayIfNeeded(Common::TutorialPlayer::TutorialKind::Achievement,
                                                        GetCancellationTokenOnDestroy())
                .Forget();
        })
        .AddTo(this);
}

void AchievementListWindow::Open() {
    // Achievements may have been cleared since the last opening, so both the counter and the rows
    // are taken afresh.
    UpdateProgressLabel();
    MenuWindow::Open();
    // Keeps the filter the player chose last, since Reload works with the stored one.
    _achievementList->Reload();
}

// Counts over all master rows, whatever the filter. With 10 achievements, 3 of them secret, and 4
// cleared, one of those secret, cleared is 4 and listed is 7 + 1 = 8.
void AchievementListWindow::UpdateProgressLabel() {
    int cleared = 0;
    int listed = 0;
    for (const auto& row : MasterData::MD::Achievement().GetAllData()) {
        const bool isCleared = SaveData::Save::Achievements().IsCleared(row.Id());
        if (isCleared) ++cleared;
        if (!row.Secret() || isCleared) ++listed;
    }
    _progressLabel->SetText(engine::Format("{0}<size=-4>/{1}</size>", cleared, listed));
}

} // namespace Korvane::Scripts::Scenes::Store
