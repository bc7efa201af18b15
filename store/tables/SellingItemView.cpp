/*
 * Keeps a table's icon, stock figure and sold-out sign in step with the item it sells. Each item
 * from the table's observable goes through Show, which compares it with the last one shown to
 * choose an effect. Awake delays the effects' setup by a frame and only then allows feedback; a
 * table upgrade repeats the setup, again a frame later.
 */
#include "store/tables/SellingItemView.h"

#include <string>

#include "engine/task/Task.h"
#include "foundation/MessageSystem.h"
#include "store/TableUpgradeMessage.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

// The action is taken by value so that it lives in the coroutine across the wait. The owner is
// checked again afterwards, because the action holds a bare pointer to it.
engine::Task<> AfterNextFrame(engine::Ref<engine::Component> owner, std::function<void()> action,
                              engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    if (owner) action();
}

} // namespace

void SellingItemView::SetParts(ItemTable* table, engine::Image* iconImage, engine::Label* stockLabel,
                               engine::EffectPlayer* changeEffectPlayer, engine::EffectPlayer* soldEffectPlayer,
                               engine::GameObject* soldOutNode) {
    _table = table;
    _iconImage = iconImage;
    _stockLabel = stockLabel;
    _changeEffectPlayer = changeEffectPlayer;
    _soldEffectPlayer = soldEffectPlayer;
    _soldOutNode = soldOutNode;
}

void SellingItemView::Awake() {
    if (_table) _table->SellingItemAsObservable().Subscribe([this](const SellingItem& item) { Show(item); }).AddTo(this);
    AfterNextFrame(this, [this] {
        // Effects are initialized before feedback is allowed, so Show cannot play one that has not
        // been set up.
        InitializeEffects();
        _canPlayFeedbacks = true;
    }, GetCancellationTokenOnDestroy()).Forget();
    // A table upgrade may move or show tables: the effects take their resting places a frame on.
    Main::MessageSystem::Receive<TableUpgradeMessage>()
        .Subscribe([this](const TableUpgradeMessage&) {
            AfterNextFrame(this, [this] { InitializeEffects(); }, GetCancellationTokenOnDestroy()).Forget();
        })
        .AddTo(this);
}

void SellingItemView::InitializeEffects() {
    if (_changeEffectPlayer) _changeEffectPlayer->Initialize();
    if (_soldEffectPlayer) _soldEffectPlayer->Initialize();
}

void SellingItemView::Show(const SellingItem& item) {
    // An empty item shows the sign and returns early, so selling out plays neither effect.
    if (item.IsEmpty()) {
        if (_iconImage) _iconImage->gameObject()->SetActive(false);
        if (_soldOutNode) _soldOutNode->SetActive(true);
        if (_stockLabel) _stockLabel->SetText("");
        _sellingItem = item;
        return;
    }
    if (_soldOutNode) _soldOutNode->SetActive(false);
    if (_iconImage) {
        _iconImage->gameObject()->SetActive(true);
        _iconImage->SetSprite(item.ItemData->GetIcon());
    }
    if (_stockLabel) _stockLabel->SetText(std::to_string(item.Stock));
    if (_canPlayFeedbacks) {
        // Items are compared by pointer, and the change effect takes precedence. The same item
        // going from 5 to 4 plays the sold effect; a different item plays only the change effect,
        // even if its stock differs too.
        if (item.ItemData != _sellingItem.ItemData) {
            if (_changeEffectPlayer) _changeEffectPlayer->Play();
        } else if (item.Stock != _sellingItem.Stock) {
            if (_soldEffectPlayer) _soldEffectPlayer->Play();
        }
    }
    // Stored last, since the comparisons above need the previous item.
    _sellingItem = item;
}

} // namespace Korvane::Scripts::Scenes::Store
