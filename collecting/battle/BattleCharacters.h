/*
 * Declares the component that holds one battle's actors together, so that a caller can start, move
 * and query them in one place. Most calls are passed straight on to a part, which keeps the real
 * state; this class stores only the references.
 */
#pragma once

#include <vector>

#include "collecting/battle/BattleParty.h"
#include "collecting/battle/BattleTreasureBox.h"
#include "collecting/battle/ItemCollector.h"
#include "collecting/battle/MonsterGroup.h"
#include "collecting/battle/Player.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// One battle's stage content: the player, the party, the monsters, the collector and the boxes.
class BattleCharacters : public CustomMonoBehaviour {
public:
    static constexpr const char* AssetPath = "Prefabs/BattleCharacters.prefab";

    BattleCharacters() = default;
    // Written by hand, so a newly added part must be listed here too or copies will lack it.
    BattleCharacters(const BattleCharacters& other)
        : CustomMonoBehaviour(other), _player(other._player), _battleParty(other._battleParty),
          _monsterGroup(other._monsterGroup), _itemCollector(other._itemCollector), _treasureBox(other._treasureBox),
          _treasureBox2(other._treasureBox2), _treasureBox3(other._treasureBox3) {}

    void SetParts(Player* player, BattleParty* party, MonsterGroup* group, ItemCollector* collector,
                  BattleTreasureBox* box1, BattleTreasureBox* box2, BattleTreasureBox* box3);

    void Initialize(const PartyStatus& partyStatus, const MonsterGroupParameters& group, bool isFirstBattle,
                    bool isChallengeMode);
    engine::Task<> MoveToNext(engine::CancellationToken token);
    void DisableDamage();
    bool IsPartyAllDead() const { return _battleParty->IsAllDead(); }
    bool IsMonsterGroupAllDead() const { return _monsterGroup->IsAllDead(); }
    // Asks the first box alone, the one that is set up in both modes.
    bool IsTreasureBoxOpened() const { return _treasureBox->IsOpened(); }
    bool IsAllItemCollected() const;
    // Read from the player's basket, so drops that were not picked up are not included.
    std::vector<int> GetCollectedItemIds();

    // These getters give null until SetParts has supplied the part.
    BattleParty* GetBattleParty() const { return _battleParty.get(); }
    MonsterGroup* GetMonsterGroup() const { return _monsterGroup.get(); }
    ItemCollector* GetItemCollector() const { return _itemCollector.get(); }
    Player* GetPlayer() const { return _player.get(); }

private:
    engine::Ref<Player> _player;
    engine::Ref<BattleParty> _battleParty;
    engine::Ref<MonsterGroup> _monsterGroup;
    engine::Ref<ItemCollector> _itemCollector;
    engine::Ref<BattleTreasureBox> _treasureBox, _treasureBox2, _treasureBox3;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
