/*
 * Builds the template of the How-to-play window and fills each window with its topics when it
 * wakes. The template holds a scroll view and one hidden topic row; RegisterTemplate stores the
 * builder under AssetPath, and Create asks for a window by the same path. Awake empties the
 * content, clones the row once per topic with text from HowToPlayList, and then arranges the
 * clones. Each row has to be set up before the arranging, which goes by the heights that Setup
 * gives.
 */
#include "menu/help/HowToPlayWindow.h"

#include <stdexcept>

#include "engine/core/Format.h"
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
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 PanelSize{680, 1140};
// 60 narrower and 160 shorter than the panel, and moved down by 50, as y grows upward.
constexpr Vector2 ViewSize{620, 980};
constexpr float ViewY = -50;

std::unique_ptr<GameObject> BuildHowToPlayWindow() {
    auto shell = MenuWindowLayout::Build("HowToPlayWindow", PanelSize, "HowToPlayWindow/Title");
    auto* window = shell.root->AddComponent<HowToPlayWindow>();
    window->SetCloseButton(shell.closeButton);
    auto scroll = MenuWindowLayout::ScrollView(shell.panel, "ScrollView", {0, ViewY}, ViewSize);

    // Hangs under the panel and not under the scroll content, so clearing the content in Awake
    // leaves the row to clone from in place.
    engine::RectTransform* prefabNode = ShellLayout::Node(shell.panel, "HowToPlayContent", {0, 0}, {ViewSize.x, 100});
    // Only the width of 600 lasts: Setup replaces the height of 48 with what the text needs.
    engine::Label* subject =
        MenuWindowLayout::LeftText(prefabNode->transform(), "Subject", {0, 0}, {ViewSize.x - 20, 48}, 32);
    engine::Label* body = MenuWindowLayout::LeftText(prefabNode->transform(), "Body", {0, 0}, {ViewSize.x - 20, 48}, 25);
    auto* prefab = prefabNode->gameObject()->AddComponent<HowToPlayContent>();
    prefab->SetParts(subject, body);
    // Hidden, as it serves only as a pattern; Awake switches each clone on.
    prefabNode->gameObject()->SetActive(false);
    // A topic placed in the template; the window clears it.
    GameObject::Instantiate(*prefab, scroll.content, false);

    window->SetParts(scroll.scrollRect, scroll.content, prefab);
    // The move has to be spelled out: root is a member of shell, not a local variable, and a
    // unique_ptr can't be copied.
    return std::move(shell.root);
}

} // namespace

int HowToPlayList::GetHowToPlayCount() {
    FillIfNeeded();
    return static_cast<int>(_records.size());
}

std::pair<std::string, std::string> HowToPlayList::GetHowToPlay(int index) {
    FillIfNeeded();
    // A negative index turns into a huge size_t, so -1 fails the range check in at() just as 8
    // does.
    return _records.at(static_cast<size_t>(index));
}

void HowToPlayList::FillIfNeeded() {
    // An empty list means not filled yet. Once filled, the texts stay in the language of that
    // first call for as long as this list lives.
    if (!_records.empty()) return;
    // Keys count from 1 and indexes from 0: index 0 holds Subject1 and Body1, index 7 holds
    // Subject8 and Body8.
    for (int n = 1; n <= TopicCount; ++n) {
        _records.emplace_back(StringExtensions::Localized(engine::Format("HowToPlay/Subject{0}", n)),
                              StringExtensions::Localized(engine::Format("HowToPlay/Body{0}", n)));
    }
}

void HowToPlayContent::SetParts(engine::Label* subject, engine::Label* body) {
    _subjectLabel = subject;
    _bodyLabel = body;
}

void HowToPlayContent::Setup(const std::string& subject, const std::string& body) {
    _subjectLabel->SetText(subject);
    _bodyLabel->SetText(body);
    // Comes after both texts are set, because the heights are measured from them. A subject 40
    // high and a body 200 high give a row of 40 + 8 + 200 + 28 = 276.
    TextColumn::Stack(transform(), {_subjectLabel.get(), _bodyLabel.get()}, 8, 28);
}

void HowToPlayWindow::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(AssetPath), &BuildHowToPlayWindow);
}

HowToPlayWindow* HowToPlayWindow::Create(engine::Transform* parent) {
    return CreateFrom<HowToPlayWindow>(AssetPath, parent);
}

void HowToPlayWindow::SetParts(engine::ScrollRect* scrollRect, engine::Transform* contentParent,
                               HowToPlayContent* contentPrefab) {
    _scrollRect = scrollRect;
    _contentParent = contentParent;
    _contentPrefab = contentPrefab;
}

void HowToPlayWindow::Awake() {
    MenuWindow::Awake();
    // Has to run before the loop, or it would take away the new rows too. The old ones are
    // switched off at once, so Arrange passes over them although they are destroyed later.
    TextColumn::DestroyChildren(_contentParent.get());
    for (int i = 0; i < _recordList.GetHowToPlayCount(); ++i) {
        auto [subject, body] = _recordList.GetHowToPlay(i);
        HowToPlayContent* content = engine::GameObject::Instantiate(*_contentPrefab, _contentParent.get(), false);
        // Arrange skips inactive children, so a clone left off would get no place in the column.
        content->gameObject()->SetActive(true);
        content->Setup(subject, body);
    }
    TextColumn::Arrange(_contentParent.get());
    TextColumn::ScrollToTopNextFrame(_scrollRect.get(), GetCancellationTokenOnDestroy());
}

} // namespace Korvane::Scripts::Scenes::Menu
