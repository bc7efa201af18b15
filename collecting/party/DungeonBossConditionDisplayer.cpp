/*
 * Fills the boss panel from a stage: it finds the boss among the spawn rows, then draws its
 * picture, numbers, backdrop and challenge effect. Clear state and challenge mode are read from
 * the save on each call, so Display must run again after either changes. Absent widgets are
 * skipped.
 */
#include "collecting/party/DungeonBossConditionDisplayer.h"

#include <string>

#include "collecting/battle/MonsterParameter.h"
#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/KeyNotFoundException.h"
#include "engine/core/GameObject.h"
#include "foundation/SpriteManager.h"

namespace Korvane::Scripts::Scenes::Collecting::PartySelect {

using MasterData::Types::SpawnCategory;
using SaveData::Save;

void DungeonBossConditionDisplayer::Display(const MasterData::DungeonStageData& stage) {
    const MasterData::MonsterSpawnTableData* boss = nullptr;
    // The first Boss row wins; later ones are ignored.
    for (const auto* row : MasterData::MD::SpawnTable().GetDataByDungeonId(stage.Id())) {
        if (row->SpawnCategory() == SpawnCategory::Boss) {
            boss = row;
            break;
        }
    }
    // Thrown before a widget is touched, so the panel keeps what it showed.
    if (!boss) throw engine::KeyNotFoundException("no boss in the spawn rows of dungeon " + std::to_string(stage.Id()));
    if (_bossImage) {
        // Monster 12 takes "monster_12_idle_1"; the native size is set afterwards because it
        // follows from the sprite.
        _bossImage->SetSprite(Utility::SpriteManager::GetAtlasSprite("monster_" + std::to_string(boss->MonsterId()) + "_idle_1"));
        _bossImage->SetNativeSize();
        // Black at 0.8 alpha hides the colours but leaves the outline.
        _bossImage->SetColor(Save::DungeonStages().IsCleared(stage.Id()) ? engine::Color::white()
                                                                          : engine::Color{0, 0, 0, 0.8f});
    }
    const Dungeon::MonsterParameter parameter(boss->MonsterId(), stage.DungeonId(), SpawnCategory::Boss);
    if (_hpLabel) _hpLabel->SetText(std::to_string(parameter.Hp));
    if (_attackLabel) _attackLabel->SetText(std::to_string(parameter.AttackPower));
    if (_bgImage)
        _bgImage->SetSprite(Utility::SpriteManager::GetSprite("dungeon_bg_" + std::to_string(stage.DungeonId()) + "_1.png"));
    const bool challenge = Save::DungeonStages().IsChallengeMode(stage.DungeonId());
    if (_challengeMark) _challengeMark->SetActive(challenge);
    if (imageEffectPlayer) {
        if (challenge) imageEffectPlayer->PlayShaderEffect();
        else imageEffectPlayer->StopShaderEffect();
    }
}

} // namespace Korvane::Scripts::Scenes::Collecting::PartySelect
