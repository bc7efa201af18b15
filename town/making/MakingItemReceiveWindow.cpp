/*
 * Builds the window that shows received products, and fills it with one icon per item id.
 * RegisterTemplate binds the builder to AssetPath, Create clones the resulting prefab, Awake wires
 * the ways to close it, and Open lays out the icons before showing the window. The icons are
 * clones of a hidden template icon that lives in the same node they are added to.
 */
#include "town/making/MakingItemReceiveWindow.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/master/MD.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "foundation/AddressableManager.h"
#include "foundation/ShellLayout.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "town/TownLayout.h"

namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making {

namespace {

using Common::ShellLayout;
using Town::TownLayout;

constexpr float IconStep = 110;
constexpr float IconSize = 96;

std::unique_ptr<engine::GameObject> BuildWindow() {
    auto root = engine::GameObject::CreateDetached("MakingItemReceiveWindow");
    TownLayout::Window w = TownLayout::Shell(root.get(), {640, 640});
    auto* window = root->AddComponent<MakingItemReceiveWindow>();
    TownLayout::Line(w.panel, "Title", {0, 270}, {480, 60}, 38, "ShopMakingTimeDisplayer/Complete");
    UI::CustomButton* close = TownLayout::CloseButton(w.panel, {292, 292});
    // The node is as wide as a full row, 110 * 5 = 550, which leaves a margin inside the 640 wide
    // panel.
    engine::RectTransform* icons = ShellLayout::Node(w.panel, "Icons", {0, -10}, {IconStep * MakingItemReceiveWindow::IconsPerRow, 10});
    engine::Image* icon = TownLayout::Icon(icons, "ReceiveItemIcon", {0, 0}, {IconSize, IconSize});
    auto* iconTemplate = icon->gameObject()->AddComponent<ReceiveItemIcon>();
    iconTemplate->SetIcon(icon);
    // The template icon stays hidden, since it exists to be cloned by Open and carries no product
    // of its own.
    icon->gameObject()->SetActive(false);
    window->SetParts(close, icons, iconTemplate);
    return root;
}

} // namespace

void ReceiveItemIcon::Setup(int itemId) {
    _itemId = itemId;
    const auto& items = MasterData::MD::Item();
    // An id the master data doesn't know is still remembered in _itemId, but the lookup is skipped
    // and the sprite stays as it was.
    if (_icon && items.ContainsData(itemId)) _icon->SetSprite(items.GetData(itemId).GetIcon());
}

void MakingItemReceiveWindow::RegisterTemplate() {
    engine::TemplateRegistry::RegisterGlobal(std::string(AssetPath), &BuildWindow);
}

// AssetPath has to resolve by the time this runs, because the loaded prefab is dereferenced at
// once. The caller still has to call Open, which places the icons.
MakingItemReceiveWindow* MakingItemReceiveWindow::Create(engine::Transform* parent) {
    const auto* prefab = Utility::AddressableManager::LoadPrefab<MakingItemReceiveWindow>(AssetPath);
    return engine::Instantiate(*prefab, parent, false);
}

void MakingItemReceiveWindow::SetParts(UI::CustomButton* closeButton, engine::Transform* iconsNode,
                                       ReceiveItemIcon* iconTemplate) {
    _closeButton = closeButton;
    _iconsNode = iconsNode;
    _iconTemplate = iconTemplate;
}

void MakingItemReceiveWindow::Awake() {
    // The controller is looked up on the window's own object and not passed through SetParts. Open
    // and Close do nothing to the window's visibility if it is missing.
    _windowController = GetComponent<UI::WindowController>();
    engine::Ref<MakingItemReceiveWindow> self(this);
    // One handler serves both the button and the background, so the two sound and behave alike.
    // The reference is tested first because the window may be gone when a click arrives, and a
    // missing audio manager just means a silent close.
    auto close = [self](engine::Unit) {
        if (!self) return;
        if (auto* audio = Common::Audio::MarquetAudioManager::Instance()) audio->PlaySe(Common::Audio::Se::Cancel, 0.4f, 1);
        self->Close();
    };
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe(close).AddTo(this);
    if (_windowController) _windowController->OnBackgroundClickAsObservable().Subscribe(close).AddTo(this);
}

void MakingItemReceiveWindow::Open(const std::vector<int>& itemIds) {
    if (_iconTemplate && _iconsNode) {
        // Rows centred under one another, the block centred in the window.
        const int count = static_cast<int>(itemIds.size());
        // Rounds up: 7 items give (7 + 4) / 5 = 2 rows, 5 items give 1, and an empty list gives 0,
        // so the loop below places nothing.
        const int rows = (count + IconsPerRow - 1) / IconsPerRow;
        // Half the height between the first and last row centres. Two rows give 55, which puts
        // them at 55 and -55.
        const float top = IconStep * static_cast<float>(rows - 1) / 2.0f;
        for (int i = 0; i < count; ++i) {
            auto* icon = engine::Instantiate(*_iconTemplate, _iconsNode.get(), false);
            const int column = i % IconsPerRow;
            const int row = i / IconsPerRow;
            // The last row may be short, and is centred on its own count. With 7 items the second
            // row holds min(5, 7 - 5) = 2 icons at -55 and 55, while the full row above runs from
            // -220 to 220.
            const int inRow = std::min(IconsPerRow, count - row * IconsPerRow);
            const float left = -IconStep * static_cast<float>(inRow - 1) / 2.0f;
            icon->rectTransform()->SetAnchoredPosition(
                {left + IconStep * static_cast<float>(column), top - IconStep * static_cast<float>(row)});
            icon->Setup(itemIds[static_cast<std::size_t>(i)]);
            // The clone comes from an inactive template, so it has to be switched on, and this is
            // done once its place and sprite are set.
            icon->gameObject()->SetActive(true);
        }
    }
    if (_windowController) _windowController->Open();
}

void MakingItemReceiveWindow::Close() {
    if (_windowController) _windowController->Close();
}

// Searches the node anew on each call, so the result is a snapshot of pointers the caller does not
// own. Without a node it is empty.
std::vector<ReceiveItemIcon*> MakingItemReceiveWindow::icons() const {
    std::vector<ReceiveItemIcon*> out;
    if (!_iconsNode) return out;
    for (auto* icon : _iconsNode->gameObject()->GetComponentsInChildren<ReceiveItemIcon>()) out.push_back(icon);
    return out;
}

} // namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making
