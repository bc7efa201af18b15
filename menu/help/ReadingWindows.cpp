/*
 * Builds the templates of the credits and licence windows, two scrolling columns of text. Both get
 * their text while the template is built, the credits from one localised term and the licences
 * from the files LoadNotices reads. In either builder each block is stacked first and the column
 * arranged after, because Arrange adds up the heights that Stack has set. RegisterTemplate and
 * Create meet through the class's AssetPath, as builder and lookup.
 */
#include <memory>
#include <sstream>

#include "engine/assets/AssetSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "foundation/ShellLayout.h"
#include "menu/help/CreditWindow.h"
#include "menu/help/LicenseWindow.h"
#include "menu/help/TextColumn.h"
#include "menu/windows/MenuWindowLayout.h"

namespace Korvane::Scripts::Scenes::Menu {

namespace {

using Common::ShellLayout;
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 PanelSize{680, 1140};
constexpr Vector2 ViewSize{620, 980};
constexpr float ViewY = -50;
// 20 less than the width of the view.
constexpr float TextWidth = 600;

// A block of the column: an optional heading over a text.
void AddBlock(engine::Transform* content, const std::string& name, const std::string& heading, const std::string& text,
              float textSize) {
    // The height of 10, here and on the labels below, is a placeholder that Stack overwrites; the
    // width stays and decides where the text wraps.
    engine::RectTransform* node = ShellLayout::Node(content, name, {0, 0}, {TextWidth, 10});
    std::vector<engine::Label*> labels;
    // Without a heading no label is made at all, so Stack leaves neither an empty line nor a gap
    // above the text.
    if (!heading.empty()) {
        engine::RectTransform* h = ShellLayout::Node(node->transform(), "Heading", {0, 0}, {TextWidth, 10});
        engine::Label* label = ShellLayout::Text(h, heading, 30);
        label->SetAlignment(engine::TextAnchor::MiddleLeft);
        labels.push_back(label);
    }
    engine::Label* body = MenuWindowLayout::LeftText(node->transform(), "Text", {0, 0}, {TextWidth, 10}, textSize, text);
    // Notices carry markup-like text ("<file>"), shown as written.
    body->SetRichText(false);
    labels.push_back(body);
    // Labels stack in the order they were pushed, heading first. A heading 36 high over a text 400
    // high makes a block of 36 + 10 + 400 + 30 = 476.
    TextColumn::Stack(node->transform(), labels, 10, 30);
}

std::unique_ptr<GameObject> BuildCreditWindow() {
    auto shell = MenuWindowLayout::Build("CreditWindow", PanelSize, "CreditWindow/Title");
    auto* window = shell.root->AddComponent<CreditWindow>();
    window->SetCloseButton(shell.closeButton);
    auto scroll = MenuWindowLayout::ScrollView(shell.panel, "ScrollView", {0, ViewY}, ViewSize);
    engine::RectTransform* node = ShellLayout::Node(scroll.content->transform(), "Credits", {0, 0}, {TextWidth, 10});
    engine::Label* body =
        ShellLayout::Term(ShellLayout::Node(node->transform(), "Text", {0, 0}, {TextWidth, 10}), "CreditWindow/Body", 26);
    // With a single label the gap never comes into play; the 30 is the space below the text.
    TextColumn::Stack(node->transform(), {body}, 0, 30);
    TextColumn::Arrange(scroll.content->transform());
    window->SetScrollRect(scroll.scrollRect);
    return std::move(shell.root);
}

std::unique_ptr<GameObject> BuildLicenseWindow() {
    auto shell = MenuWindowLayout::Build("LicenseWindow", PanelSize, "LicenseWindow/Title");
    auto* window = shell.root->AddComponent<LicenseWindow>();
    window->SetCloseButton(shell.closeButton);
    auto scroll = MenuWindowLayout::ScrollView(shell.panel, "ScrollView", {0, ViewY}, ViewSize);
    int n = 0;
    // The returned list lives until the loop ends, so the references to heading and text hold
    // throughout the body.
    for (const auto& [heading, text] : LicenseWindow::LoadNotices()) {
        AddBlock(scroll.content->transform(), "Notice" + std::to_string(++n), heading, text, 18);
    }
    // The 10 comes on top of the 30 each block keeps below its text, so notices stand 40 apart.
    TextColumn::Arrange(scroll.content->transform(), 10);
    window->SetScrollRect(scroll.scrollRect);
    return std::move(shell.root);
}

} // namespace

void CreditWindow::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(AssetPath), &BuildCreditWindow);
}

CreditWindow* CreditWindow::Create(engine::Transform* parent) { return CreateFrom<CreditWindow>(AssetPath, parent); }

void CreditWindow::Start() { ScrollToTop(); }

void CreditWindow::ScrollToTop() {
    // A normalised position of 1 is the top and 0 the bottom. Without a scroll rect the call does
    // nothing.
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
}

void LicenseWindow::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(AssetPath), &BuildLicenseWindow);
}

LicenseWindow* LicenseWindow::Create(engine::Transform* parent) { return CreateFrom<LicenseWindow>(AssetPath, parent); }

std::vector<std::pair<std::string, std::string>> LicenseWindow::LoadNotices() {
    std::vector<std::pair<std::string, std::string>> notices;
    std::istringstream index(engine::Assets().LoadText(IndexAddress));
    for (std::string line; std::getline(index, line);) {
        // Splits at the first tab, so a heading may itself contain tabs. "a.txt", a tab and "Some
        // Library" give the heading "Some Library" with the text of "Licenses/a.txt".
        const auto tab = line.find('\t');
        // Blank lines, lines starting with # and lines without a tab give no notice. A line that
        // ends at its tab is kept with an empty heading, which AddBlock shows as text alone.
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        notices.emplace_back(line.substr(tab + 1), engine::Assets().LoadText("Licenses/" + line.substr(0, tab)));
    }
    return notices;
}

} // namespace Korvane::Scripts::Scenes::Menu
