#pragma once

#include "data/master/DungeonStageData.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "collecting/battle/ChallengeBossImageEffectPlayer.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Collecting::PartySelect {

// The boss panel of the party window: the dungeon's boss on its backdrop, a silhouette until the
// dungeon is cleared, with its HP and attack in the current mode.
class DungeonBossConditionDisplayer : public CustomMonoBehaviour {
public:
    void SetParts(engine::Image* bg, engine::Image* boss, engine::Label* hp, engine::Label* attack,
                  engine::GameObject* challengeMark, Dungeon::ChallengeBossImageEffectPlayer* effect) {
        _bgImage = bg;
        _bossImage = boss;
        _hpLabel = hp;
        _attackLabel = attack;
        _challengeMark = challengeMark;
        imageEffectPlayer = effect;
    }
    // Throws engine::KeyNotFoundException when the stage has no boss row.
    void Display(const MasterData::DungeonStageData& dungeonStageData);

private:
    engine::Ref<engine::Image> _bgImage;
    engine::Ref<engine::Image> _bossImage;
    engine::Ref<engine::Label> _hpLabel;
    engine::Ref<engine::Label> _attackLabel;
    // Says the mode in words beside the outline.
    engine::Ref<engine::GameObject> _challengeMark;
    engine::Ref<Dungeon::ChallengeBossImageEffectPlayer> imageEffectPlayer;
};

} // namespace Korvane::Scripts::Scenes::Collecting::PartySelect
