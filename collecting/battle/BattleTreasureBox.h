/*
 * Ties a box picture to the spawner that throws out its items, and keeps the state of one opening.
 * SetParts comes first, then Initialize for the dungeon; from there the defeat message drives the
 * private steps through StartDropSequence, and a caller can poll IsOpened for the end.
 */
#pragma once

#include <memory>

#include "collecting/battle/BoxItemSpawner.h"
#include "engine/assets/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The box the boss leaves: it drops, opens, scatters its items and fades out.
class BattleTreasureBox : public CustomMonoBehaviour {
public:
    static constexpr int BaseItemCount = 30;

    BattleTreasureBox() = default;
    // Copies only the two part references. Sprites, subscription and opened flag start fresh, so a
    // copy needs its own Awake and Initialize.
    BattleTreasureBox(const BattleTreasureBox& other)
        : CustomMonoBehaviour(other), _boxSpriteRenderer(other._boxSpriteRenderer), _itemSpawner(other._itemSpawner) {}

    void SetParts(engine::SpriteRenderer* renderer, BoxItemSpawner* spawner);

    void Initialize(int dungeonId, float dropDelay);
    bool IsOpened() const { return _isOpened; }
    engine::Task<> StartDropSequence(engine::CancellationToken token);
    // The items of one box: ceil(multiplier × (ItemDrop bonus + 30)).
    static int ItemCount(float multiplier, int itemDropBonus);

protected:
    void Awake() override;

private:
    engine::Task<> DropBox(engine::CancellationToken token);
    void OpenBox();
    engine::Task<> PopItems(engine::CancellationToken token);
    engine::Task<> FadeOutBox(engine::CancellationToken token);

    engine::Ref<engine::SpriteRenderer> _boxSpriteRenderer;
    engine::Ref<BoxItemSpawner> _itemSpawner;
    std::shared_ptr<const engine::Sprite> _boxCloseSprite;
    std::shared_ptr<const engine::Sprite> _boxOpenSprite;
    // Kept as a field so that the next Initialize can end it before listening again.
    engine::Disposable _bossSubscription;
    bool _isOpened = false;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
