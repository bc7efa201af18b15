#pragma once

#include <memory>
#include <vector>

#include "data/rules/Money.h"
#include "engine/assets/Sprite.h"

namespace Korvane::Scripts::Scenes::Store {

// One kind of coin pick-up: how it spins and what it is worth.
class ISalesCoin {
public:
    virtual ~ISalesCoin() = default;
    virtual std::vector<std::shared_ptr<const engine::Sprite>> GetAnimationSprites() const = 0;
    virtual Common::Money GetValue() const = 0;
};

} // namespace Korvane::Scripts::Scenes::Store
