/*
 * Builds ordered frame lists by composing atlas sprite names and looking each one up. A walking
 * getter makes a prefix from the kind, the id if there is one, and a direction; Walk then adds the
 * four frame numbers and Frames fetches the sprites in that order. The names must match the atlas
 * entries, so a change of naming here needs the same change there.
 */
#include "foundation/animation/AnimationSprites.h"

#include <initializer_list>
#include <string>

#include "foundation/SpriteManager.h"

namespace Korvane::Scripts::Scenes::Common {

namespace {

// Keeps a null entry for a name that finds nothing, so the list's length and the timing of its
// other frames do not depend on the atlas. The sprites are shared with SpriteManager's cache; only
// the list is new.
SpriteList Frames(std::initializer_list<std::string> names) {
    SpriteList out;
    out.reserve(names.size());
    for (const auto& n : names) out.push_back(Utility::SpriteManager::GetAtlasSprite(n));
    return out;
}

// "<prefix>_1" to "<prefix>_4".
SpriteList Walk(const std::string& prefix) {
    // GetUpSprites(3) arrives here with "chara_3_up" and asks for "chara_3_up_1" to
    // "chara_3_up_4".
    return Frames({prefix + "_1", prefix + "_2", prefix + "_3", prefix + "_4"});
}

std::string Chara(int id, const char* direction) { return "chara_" + std::to_string(id) + "_" + direction; }
std::string Player(int id, const char* direction) { return "player_" + std::to_string(id) + "_" + direction; }
std::string Monster(int id, const char* what) { return "monster_" + std::to_string(id) + "_" + what; }

} // namespace

// Standing still is a single frame, the first of the downward walk.
SpriteList CharacterAnimationSprites::GetIdleSprites(int characterId) { return Frames({Chara(characterId, "down_1")}); }
SpriteList CharacterAnimationSprites::GetDownSprites(int characterId) { return Walk(Chara(characterId, "down")); }
SpriteList CharacterAnimationSprites::GetUpSprites(int characterId) { return Walk(Chara(characterId, "up")); }
SpriteList CharacterAnimationSprites::GetLeftSprites(int characterId) { return Walk(Chara(characterId, "left")); }
SpriteList CharacterAnimationSprites::GetRightSprites(int characterId) { return Walk(Chara(characterId, "right")); }

SpriteList PlayerAnimationSprites::GetDownSprites(int playerId) { return Walk(Player(playerId, "down")); }
SpriteList PlayerAnimationSprites::GetUpSprites(int playerId) { return Walk(Player(playerId, "up")); }
SpriteList PlayerAnimationSprites::GetLeftSprites(int playerId) { return Walk(Player(playerId, "left")); }
SpriteList PlayerAnimationSprites::GetRightSprites(int playerId) { return Walk(Player(playerId, "right")); }

SpriteList AdviserAnimationSprites::GetDownSprites() { return Walk("adviser_down"); }
SpriteList AdviserAnimationSprites::GetUpSprites() { return Walk("adviser_up"); }
SpriteList AdviserAnimationSprites::GetLeftSprites() { return Walk("adviser_left"); }
SpriteList AdviserAnimationSprites::GetRightSprites() { return Walk("adviser_right"); }
// Reuses the first walk frame of each direction, so it needs no sprites of its own.
SpriteList AdviserAnimationSprites::GetDanceSprites() {
    return Frames({"adviser_down_1", "adviser_left_1", "adviser_up_1", "adviser_right_1", "adviser_down_1"});
}

SpriteList MonsterAnimationSprites::GetIdleSprites(int monsterId) {
    return Frames({Monster(monsterId, "idle_1"), Monster(monsterId, "idle_2")});
}
SpriteList MonsterAnimationSprites::GetAttackSprites(int monsterId) { return Frames({Monster(monsterId, "attack")}); }
SpriteList MonsterAnimationSprites::GetDamageSprites(int monsterId) { return Frames({Monster(monsterId, "damage")}); }

} // namespace Korvane::Scripts::Scenes::Common
