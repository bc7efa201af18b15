#pragma once

#include <vector>

#include "data/master/ShopData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Town {

class ShopScreen;

// The keeper's corner of the shop screen: name, one of the keeper's lines picked at random each
// time the shop changes, and the friendship pips.
class ShopTalkWindow : public CustomMonoBehaviour {
public:
    ShopTalkWindow() = default;
    ShopTalkWindow(const ShopTalkWindow&) = default;

    void SetParts(ShopScreen* shopScreen, engine::Label* nameLabel, engine::Label* messageLabel,
                  engine::GameObject* friendshipNode);

    engine::Label* nameLabel() const { return _nameLabel.get(); }
    engine::Label* messageLabel() const { return _messageLabel.get(); }
    const std::vector<engine::Ref<engine::Image>>& friendshipImages() const { return _friendshipImages; }

    // A line of the shop's keeper with "[user]" as the player's name; empty for a shop without
    // lines.
    static std::string PickLine(const MasterData::ShopData& shopData);

protected:
    void Awake() override;

private:
    void DrawFriendship(int shopId);

    engine::Ref<ShopScreen> _shopScreen;
    engine::Ref<engine::Label> _nameLabel;
    engine::Ref<engine::Label> _messageLabel;
    engine::Ref<engine::GameObject> _friendshipNode;
    std::vector<engine::Ref<engine::Image>> _friendshipImages;
    const MasterData::ShopData* _shopData = nullptr;
};

} // namespace Korvane::Scripts::Scenes::Town
