/*
 * Stores a player's name as text and the looks as an integer, converting to and from
 * PlayerLooksType in the accessors.
 */
#pragma once

#include <string>
#include <vector>

#include "data/rules/PlayerLooksType.h"
#include "data/save/records/SaveDataBase.h"
#include "data/save/values/SaveValueInteger.h"
#include "data/save/values/SaveValueString.h"

namespace Korvane::Scripts::SaveData::SaveData {

// The player's name and looks, chosen on the player-select screen.
class Player : public SaveDataBase {
public:
    using PlayerLooksType = Scenes::Common::PlayerLooksType;

    std::string FileName() const override { return "player.dat"; }

    void SetName(std::string name) { _name.Set(std::move(name)); }
    // Returns a reference, so a caller that needs the old name after SetName has to copy it.
    const std::string& GetName() const { return _name.Value(); }
    void SetLooksType(PlayerLooksType type) { _type.Set(type.IntValue()); }
    PlayerLooksType GetLooksType() const { return PlayerLooksType(_type.Value()); }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveValue::SaveValueString _name{"name", ""};
    // Starts at 2. The zero in the maximum's place sets no upper limit; as a real maximum it would
    // rule out the starting value.
    SaveValue::SaveValueInteger _type{"type", 2, 0, 0};
};

} // namespace Korvane::Scripts::SaveData::SaveData
