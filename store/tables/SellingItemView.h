#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/EffectPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "store/ItemTable.h"
#include "store/SellingItem.h"

namespace Korvane::Scripts::Scenes::Store {

// The picture of what a sales table sells: the item's icon and units, or the sold-out sign. A new
// item plays the change effect, a unit fewer or more the sold effect; nothing plays before the
// frame after the view was made, so the store opens quietly.
class SellingItemView : public CustomMonoBehaviour {
public:
    SellingItemView() = default;
    SellingItemView(const SellingItemView&) = default;

    // Template data, set before the object is first activated.
    void SetParts(ItemTable* table, engine::Image* iconImage, engine::Label* stockLabel,
                  engine::EffectPlayer* changeEffectPlayer, engine::EffectPlayer* soldEffectPlayer,
                  engine::GameObject* soldOutNode);

    const SellingItem& sellingItem() const { return _sellingItem; }
    bool canPlayFeedbacks() const { return _canPlayFeedbacks; }
    engine::EffectPlayer* changeEffectPlayer() const { return _changeEffectPlayer.get(); }
    engine::EffectPlayer* soldEffectPlayer() const { return _soldEffectPlayer.get(); }

protected:
    void Awake() override;

private:
    void Show(const SellingItem& item);
    void InitializeEffects();

    engine::Ref<ItemTable> _table;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Label> _stockLabel;
    engine::Ref<engine::EffectPlayer> _changeEffectPlayer;
    engine::Ref<engine::EffectPlayer> _soldEffectPlayer;
    engine::Ref<engine::GameObject> _soldOutNode;
    SellingItem _sellingItem;
    bool _canPlayFeedbacks = false;
};

} // namespace Korvane::Scripts::Scenes::Store
