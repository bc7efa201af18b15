#pragma once

#include "data/master/MonsterData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The backdrop of the battle: a picture by dungeon and monster kind, a cover that wipes across
// between battles, and a squash-and-stretch entrance and exit.
class BattleField : public CustomMonoBehaviour {
public:
    static constexpr float CoverOffset = 800.0f;
    static constexpr float CoverSeconds = 0.25f;
    static constexpr float ShowSeconds = 0.2f;
    static constexpr float CoverSoundVolume = 0.6f;

    BattleField() = default;
    BattleField(const BattleField& other)
        : CustomMonoBehaviour(other), _background(other._background), _cover(other._cover), _ground(other._ground) {}

    // `ground`, when set, carries the dungeon's ground on below the backdrop.
    void SetParts(engine::SpriteRenderer* background, engine::SpriteRenderer* cover, engine::SpriteRenderer* ground = nullptr);
    // Once, when the scene starts: flattens the field and follows the quest's messages.
    void Initialize();
    engine::Task<> Show(engine::CancellationToken token);
    engine::Task<> Hide(engine::CancellationToken token);

    void OnEnterDungeon(int dungeonId);
    void SetupCover(int dungeonId);
    void ChangeBg(const MasterData::MonsterData& monsterData);
    void OnStartBattle(const MasterData::MonsterData& monsterData, bool showCover);
    engine::Task<> ChangeBgWithCover(const MasterData::MonsterData& monsterData, engine::CancellationToken token);
    engine::Task<> AppearCover(engine::CancellationToken token);
    engine::Task<> DisappearCover(engine::CancellationToken token);

    engine::SpriteRenderer* Background() const { return _background.get(); }
    engine::SpriteRenderer* Cover() const { return _cover.get(); }

private:
    engine::Ref<engine::SpriteRenderer> _background;
    engine::Ref<engine::SpriteRenderer> _cover;
    engine::Ref<engine::SpriteRenderer> _ground;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
