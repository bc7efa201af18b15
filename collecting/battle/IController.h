#pragma once

namespace Korvane::Scripts::Scenes::Dungeon {

// An actor the player steers during a battle; switched on for a battle and off afterwards.
class IController {
public:
    virtual ~IController() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual bool IsControllable() const = 0;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
