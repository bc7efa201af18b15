/*
 * Swaps the sprites of the backdrop, ground and cover when quest and battle messages arrive, and
 * scales the whole field vertically to open or close it. Entering a dungeon sets the first
 * pictures; a battle start then changes the backdrop either at once or behind the moving cover.
 * SetParts has to come before the messages, because a part that is null is skipped and misses that
 * message's picture.
 */
#include "collecting/battle/BattleField.h"

#include <string>

#include "collecting/battle/BattleFeedback.h"
#include "collecting/messages/DungeonBattleStartMessage.h"
#include "collecting/messages/QuestStartMessage.h"
#include "data/master/MD.h"
#include "engine/core/GameObject.h"
#include "engine/tween/AwaitTween.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/MessageSystem.h"
#include "foundation/SpriteManager.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using Main::MessageSystem;
namespace Msg = Collecting::Messages;

void BattleField::SetParts(engine::SpriteRenderer* background, engine::SpriteRenderer* cover, engine::SpriteRenderer* ground) {
    _background = background;
    _cover = cover;
    _ground = ground;
}

void BattleField::Initialize() {
    // A y scale of 0 keeps the field out of sight until Show stretches it.
    transform()->SetLocalScale({1, 0, 1});
    // AddTo ends the subscriptions with this object, which their lambdas capture. A second
    // Initialize would subscribe again and start two wipes for one battle.
    MessageSystem::Receive<Msg::QuestStartMessage>().Subscribe([this](const Msg::QuestStartMessage& m) { OnEnterDungeon(m.DungeonId); }).AddTo(this);
    MessageSystem::Receive<Msg::DungeonBattleStartMessage>()
        .Subscribe([this](const Msg::DungeonBattleStartMessage& m) {
            OnStartBattle(MasterData::MD::Monster().GetData(m.MonsterId), m.IsShowCover);
        })
        .AddTo(this);
}

engine::Task<> BattleField::Show(engine::CancellationToken token) {
    // Starts from flat whatever the scale was before, so a half-finished Hide leaves no trace.
    // OutBack overshoots full height a little before it settles.
    transform()->SetLocalScale({1, 0, 1});
    co_await engine::AwaitTween(engine::DOScale(transform(), engine::Vector3{1, 1, 1}, ShowSeconds).SetEase(engine::Ease::OutBack).SetLink(gameObject()), token);
}

engine::Task<> BattleField::Hide(engine::CancellationToken token) {
    transform()->SetLocalScale({1, 1, 1});
    co_await engine::AwaitTween(engine::DOScale(transform(), engine::Vector3{1, 0, 1}, ShowSeconds).SetEase(engine::Ease::InBack).SetLink(gameObject()), token);
}

void BattleField::OnEnterDungeon(int dungeonId) {
    SetupCover(dungeonId);
    if (_ground) _ground->SetSprite(Utility::SpriteManager::GetSprite("dungeon_ground_" + std::to_string(dungeonId)));
    // The first Mob row of the dungeon decides the opening backdrop; a dungeon without one keeps
    // the backdrop it had.
    for (const auto* row : MasterData::MD::SpawnTable().GetDataByDungeonId(dungeonId)) {
        if (row->SpawnCategory() != MasterData::Types::SpawnCategory::Mob) continue;
        ChangeBg(MasterData::MD::Monster().GetData(row->MonsterId()));
        return;
    }
}

void BattleField::SetupCover(int dungeonId) {
    if (!_cover) return;
    _cover->SetSprite(Utility::SpriteManager::GetSprite("dungeon_bg_" + std::to_string(dungeonId) + "_cover"));
    _cover->gameObject()->SetActive(false);
}

void BattleField::ChangeBg(const MasterData::MonsterData& monsterData) {
    if (!_background) return;
    // A monster listed for several dungeons shows the first one's backdrop.
    int dungeonId = 0;
    for (const auto& row : MasterData::MD::SpawnTable().GetAllData()) {
        if (row.MonsterId() != monsterData.Id()) continue;
        dungeonId = row.DungeonId();
        break;
    }
    const int category = static_cast<int>(monsterData.SpawnCategory());
    // Dungeon 2 and category value 1 give "dungeon_bg_2_1". A monster found in no spawn row leaves
    // dungeonId at 0 and asks for "dungeon_bg_0_1".
    _background->SetSprite(Utility::SpriteManager::GetSprite("dungeon_bg_" + std::to_string(dungeonId) + "_" + std::to_string(category)));
}

void BattleField::OnStartBattle(const MasterData::MonsterData& monsterData, bool showCover) {
    if (showCover) ChangeBgWithCover(monsterData, GetCancellationTokenOnDestroy()).Forget();
    else ChangeBg(monsterData);
}

engine::Task<> BattleField::ChangeBgWithCover(const MasterData::MonsterData& monsterData, engine::CancellationToken token) {
    // Only the address is kept across the waits, so the row must stay alive until the backdrop has
    // been swapped.
    const MasterData::MonsterData* monster = &monsterData;
    co_await AppearCover(token);
    // The cover stands at x 0 now, between its two moves, so the swap happens behind it.
    ChangeBg(*monster);
    co_await DisappearCover(token);
}

engine::Task<> BattleField::AppearCover(engine::CancellationToken token) {
    if (!_cover) co_return;
    BattleFeedback::PlaySe(Common::Audio::Se::BattleFade, CoverSoundVolume);
    engine::Transform* t = _cover->transform();
    _cover->gameObject()->SetActive(true);
    const engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({CoverOffset, p.y, p.z});
    // The cover slides from 800 to 0 in 0.25 s, and DisappearCover takes it on to -800 in another
    // 0.25 s, so a full wipe lasts 0.5 s and runs one way.
    co_await engine::AwaitTween(engine::DOLocalMoveX(t, 0, CoverSeconds).SetEase(engine::Ease::Linear).SetLink(_cover->gameObject()), token);
}

engine::Task<> BattleField::DisappearCover(engine::CancellationToken token) {
    if (!_cover) co_return;
    engine::Transform* t = _cover->transform();
    const engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({0, p.y, p.z});
    co_await engine::AwaitTween(engine::DOLocalMoveX(t, -CoverOffset, CoverSeconds).SetEase(engine::Ease::Linear).SetLink(_cover->gameObject()), token);
    // Tested again because the cover may have gone during the wait.
    if (_cover) _cover->gameObject()->SetActive(false);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
