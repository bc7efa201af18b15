/*
 * Declares the window of received products and the icon component it clones for each of them. A
 * caller gets a window from Create and passes the item ids to Open, which lays out the icons and
 * shows it. RegisterTemplate has to make the prefab known under AssetPath beforehand.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/WindowController.h"

namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making {

// One product's icon in the receive window.
class ReceiveItemIcon : public CustomMonoBehaviour {
public:
    ReceiveItemIcon() = default;
    ReceiveItemIcon(const ReceiveItemIcon&) = default;

    void Setup(int itemId);
    // Called on the template while it is built. Setup leaves the picture alone when no image was
    // set.
    void SetIcon(engine::Image* icon) { _icon = icon; }
    int itemId() const { return _itemId; }

private:
    engine::Ref<engine::Image> _icon;
    int _itemId = 0;
};

// The products received, as icons, in a window that closes on its button or its background.
class MakingItemReceiveWindow : public CustomMonoBehaviour {
public:
    static constexpr std::string_view AssetPath = "Prefabs/MakingItemReceiveWindow.prefab";
    // Both the width of the icon node and the row arithmetic in Open derive from this, so a larger
    // value also needs a wider panel.
    static constexpr int IconsPerRow = 5;

    MakingItemReceiveWindow() = default;
    MakingItemReceiveWindow(const MakingItemReceiveWindow&) = default;

    static MakingItemReceiveWindow* Create(engine::Transform* parent);
    static void RegisterTemplate();
    void Open(const std::vector<int>& itemIds);
    void Close();

    void SetParts(UI::CustomButton* closeButton, engine::Transform* iconsNode, ReceiveItemIcon* iconTemplate);
    UI::CustomButton* closeButton() const { return _closeButton.get(); }
    std::vector<ReceiveItemIcon*> icons() const;

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _closeButton;
    engine::Ref<engine::Transform> _iconsNode;
    // The source of the icons that Open clones. If it or the node is missing, the window opens
    // without icons.
    engine::Ref<ReceiveItemIcon> _iconTemplate;
    engine::Ref<UI::WindowController> _windowController;
};

} // namespace Korvane::Scripts::Scenes::_03_Town::Shop::Making
