/*
 * Fills the shopkeeper's corner and keeps it in step with two event streams. Awake gathers the
 * friendship images, then subscribes to the screen's current shop and to friendship updates. A
 * shop change rewrites the name, draws a new line and repaints the pips, while a friendship update
 * repaints the pips alone.
 */
#include "town/shop/ShopTalkWindow.h"

#include <string>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/ui/RichText.h"
#include "foundation/ListExtensions.h"
#include "foundation/MessageSystem.h"
#include "foundation/SpriteManager.h"
#include "foundation/StringExtensions.h"
#include "town/shop/FriendshipUpdateMessage.h"
#include "town/shop/ShopScreen.h"

namespace Korvane::Scripts::Scenes::Town {

namespace {

void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that contains the pattern can't
    // loop: "Hi [user]!" with "Bo" matches at 3 and goes on from 5.
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

} // namespace

// Call before Awake, which reads the screen and the friendship node just once; the labels are
// looked up again at each shop change.
void ShopTalkWindow::SetParts(ShopScreen* shopScreen, engine::Label* nameLabel, engine::Label* messageLabel,
                              engine::GameObject* friendshipNode) {
    _shopScreen = shopScreen;
    _nameLabel = nameLabel;
    _messageLabel = messageLabel;
    _friendshipNode = friendshipNode;
}

std::string ShopTalkWindow::PickLine(const MasterData::ShopData& shopData) {
    std::vector<const MasterData::ShopMessageData*> lines;
    for (const auto& row : MasterData::MD::ShopMessage().GetAllData()) {
        if (row.ShopId() == shopData.Id()) lines.push_back(&row);
    }
    if (lines.empty()) return {};
    std::string line = ListExtensions::GetRandomly(lines)->Message().Get();
    // A name the player typed is shown as typed, never read as markup.
    ReplaceAll(line, "[user]", engine::EscapeRichText(SaveData::Save::Player().GetName()));
    return line;
}

void ShopTalkWindow::Awake() {
    _friendshipImages.clear();
    if (_friendshipNode) {
        for (auto* image : _friendshipNode->GetComponentsInChildren<engine::Image>(true)) {
            // The node's own image is skipped, since position in this list decides which pips are
            // lit.
            if (image->gameObject() != _friendshipNode.get()) _friendshipImages.emplace_back(image);
        }
    }
    engine::Ref<ShopTalkWindow> self(this);
    if (_shopScreen) {
        _shopScreen->ShopDataObservable().Subscribe([self](const MasterData::ShopData* shop) {
            // A null shop leaves the previous keeper on display.
            if (!self || !shop) return;
            self->_shopData = shop;
            if (self->_nameLabel) self->_nameLabel->SetText(shop->MasterName().Get());
            if (self->_messageLabel) self->_messageLabel->SetText(PickLine(*shop));
            self->DrawFriendship(shop->Id());
        }).AddTo(this);
    }
    Main::MessageSystem::Receive<Store::FriendshipUpdateMessage>().Subscribe([self](const Store::FriendshipUpdateMessage& m) {
        if (self) self->DrawFriendship(m.ShopId);
    }).AddTo(this);
}

void ShopTalkWindow::DrawFriendship(int shopId) {
    const int level = SaveData::Save::Shops().GetFriendship(shopId).IntValue();
    for (std::size_t i = 0; i < _friendshipImages.size(); ++i) {
        if (!_friendshipImages[i]) continue;
        // Level 3 with five images gives 0 to 2 the first sprite and 3 and 4 the second; a level
        // above the count lights them all.
        _friendshipImages[i]->SetSprite(
            Utility::SpriteManager::GetAtlasSprite(static_cast<int>(i) < level ? "icon_friendship_1" : "icon_friendship_2"));
    }
}

} // namespace Korvane::Scripts::Scenes::Town
