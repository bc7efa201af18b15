#pragma once

#include <string>

#include "data/master/types/MonsterAttackEffect.h"

namespace Korvane::Scripts::MasterData::Types {

class MonsterAttackEffectExtensions {
public:
    // The template of the effect's shot; anything without a template of its own uses Blow1's.
    static std::string GetPrefabPath(MonsterAttackEffect effect);
};

} // namespace Korvane::Scripts::MasterData::Types
