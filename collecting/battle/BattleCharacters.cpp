/*
 * Sets up the actors of one battle and answers questions about it by asking them. SetParts must
 * run first, since the parts are used without null checks, and Initialize then hands each actor
 * its share of the battle's data.
 */
#include "collecting/battle/BattleCharacters.h"

#include "collecting/battle/DropItem.h"
#include "engine/core/GameObject.h"

namespace Korvane::Scripts::Scenes::Dungeon {

void BattleCharacters::SetParts(Player* player, BattleParty* party, MonsterGroup* group, ItemCollector* collector,
                                BattleTreasureBox* box1, BattleTreasureBox* box2, BattleTreasureBox* box3) {
    _player = player;
    _battleParty = party;
    _monsterGroup = group;
    _itemCollector = collector;
    _treasureBox = box1;
    _treasureBox2 = box2;
    _treasureBox3 = box3;
}

void BattleCharacters::Initialize(const PartyStatus& partyStatus, const MonsterGroupParameters& group, bool isFirstBattle,
                                  bool isChallengeMode) {
    _player->Initialize(isFirstBattle);
    _battleParty->Initialize(partyStatus, isFirstBattle);
    _monsterGroup->Initialize(group, isFirstBattle);
    _itemCollector->StartAutoCollectIfNeeded(group.GetDungeonId());
    const int dungeonId = group.GetDungeonId();
    // Challenge mode sets up all three boxes, each with its own second argument; otherwise only
    // the first is used and the others are deactivated.
    if (isChallengeMode) {
        _treasureBox->Initialize(dungeonId, 0.2f);
        _treasureBox2->Initialize(dungeonId, 0.1f);
        _treasureBox3->Initialize(dungeonId, 0.0f);
    } else {
        _treasureBox->Initialize(dungeonId, 0.0f);
        _treasureBox2->Deactivate();
        _treasureBox3->Deactivate();
    }
}

engine::Task<> BattleCharacters::MoveToNext(engine::CancellationToken token) {
    // Both moves run at the same time, and the task ends when the slower one is done.
    co_await engine::WhenAll(_battleParty->MoveToNext(token), _player->MoveToNext(token));
}

void BattleCharacters::DisableDamage() {
    _battleParty->DisableDamage();
    _monsterGroup->DisableDamage();
}

bool BattleCharacters::IsAllItemCollected() const {
    // Looks for active drops under the monster group, so it is also true before anything has
    // dropped.
    return _monsterGroup->gameObject()->GetComponentsInChildren<DropItem>(false).empty();
}

std::vector<int> BattleCharacters::GetCollectedItemIds() { return _player->GetBasket()->GetCollectedItemIds(); }

} // namespace Korvane::Scripts::Scenes::Dungeon
