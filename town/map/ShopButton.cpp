/*
 * Drives one shop's button on the town map. Awake decides whether the shop is available and
 * otherwise hides the object; for an available shop it shows the name, announces clicks as
 * messages, sets the new mark and starts an endless pulse. The parts, above all the shop id, must
 * be set before Awake runs.
 */
#include "town/map/ShopButton.h"

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/MessageSystem.h"
#include "town/TownSaveUtility.h"
#include "town/map/ShopButtonClickMessage.h"

namespace Korvane::Scripts::Scenes::Town {

void ShopButton::SetParts(const Parts& parts) {
    _shopId = parts.shopId;
    _buttonNode = parts.buttonNode;
    _icon = parts.icon;
    _nameLabel = parts.nameLabel;
    _button = parts.button;
    _newMark = parts.newMark;
}

void ShopButton::Awake() {
    const auto& shops = MasterData::MD::Shop();
    // Points into the master table, or is null for an unknown id; it is not owned.
    _shopData = shops.ContainsData(_shopId) ? &shops.GetData(_shopId) : nullptr;
    // A shop the table does not hold has no place on the map.
    if (!_shopData || !_03_Town::TownSaveUtility::IsEnabledShop(*_shopData)) {
        gameObject()->SetActive(false);
        // Leaving here means a hidden button has no subscriptions and no tween.
        return;
    }
    engine::Ref<ShopButton> self(this);
    // The name follows the language, which the main scene may set after the town is laid out.
    if (_nameLabel) {
        _nameLabel->SetText(_shopData->Name().Get());
        engine::Engine::Current().Service<engine::Localization>().LanguageChangedAsObservable()
            .Subscribe([self](const std::string&) {
                if (self && self->_nameLabel) self->_nameLabel->SetText(self->_shopData->Name().Get());
            })
            .AddTo(this);
    }
    if (_button) {
        _button->OnClickAsObservable().Subscribe([self](engine::Unit) {
            if (!self || !self->_shopData) return;
            Main::MessageSystem::Publish(Collecting::Messages::ShopButtonClickMessage::Create(*self->_shopData));
            // Hides the mark on screen only. The save still decides, in Awake, whether it is shown
            // the next time.
            if (self->_newMark) self->_newMark->SetActive(false);
        }).AddTo(this);
    }
    if (_newMark) _newMark->SetActive(!SaveData::Save::Shops().GetFirstEventPlayed(_shopId));
    if (_buttonNode) {
        engine::Transform* node = _buttonNode->transform();
        // The pulse is relative to the node's own scale, so a button laid out smaller or larger
        // returns to its size after each beat.
        const engine::Vector3 scale = node->localScale();
        _pulse = engine::Tweens::Sequence();
        _pulse.AppendInterval(PulseLead);
        _pulse.Append(engine::DOScale(node, scale * PulseScale, PulseHalf));
        _pulse.Append(engine::DOScale(node, scale, PulseHalf));
        _pulse.AppendInterval(PulseRest);
        _pulse.SetLoops(-1).SetLink(gameObject());
    }
}

} // namespace Korvane::Scripts::Scenes::Town
