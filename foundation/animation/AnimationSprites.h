#pragma once

#include "foundation/animation/FrameAnimator.h"

namespace Korvane::Scripts::Scenes::Common {

using Utility::SpriteList;

// The frame names of the walking characters, the player, the adviser and the monsters, each list
// built anew from the main atlas. A name the atlas lacks gives an empty frame.
class CharacterAnimationSprites {
public:
    CharacterAnimationSprites() = delete;
    static SpriteList GetIdleSprites(int characterId);
    static SpriteList GetDownSprites(int characterId);
    static SpriteList GetUpSprites(int characterId);
    static SpriteList GetLeftSprites(int characterId);
    static SpriteList GetRightSprites(int characterId);
};

class PlayerAnimationSprites {
public:
    PlayerAnimationSprites() = delete;
    static SpriteList GetDownSprites(int playerId);
    static SpriteList GetUpSprites(int playerId);
    static SpriteList GetLeftSprites(int playerId);
    static SpriteList GetRightSprites(int playerId);
};

class AdviserAnimationSprites {
public:
    AdviserAnimationSprites() = delete;
    static SpriteList GetDownSprites();
    static SpriteList GetUpSprites();
    static SpriteList GetLeftSprites();
    static SpriteList GetRightSprites();
    // Turning on the spot: down, left, up, right, down.
    static SpriteList GetDanceSprites();
};

class MonsterAnimationSprites {
public:
    MonsterAnimationSprites() = delete;
    static SpriteList GetIdleSprites(int monsterId);
    static SpriteList GetAttackSprites(int monsterId);
    static SpriteList GetDamageSprites(int monsterId);
};

} // namespace Korvane::Scripts::Scenes::Common
