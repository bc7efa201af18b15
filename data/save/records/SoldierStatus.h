#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueInteger.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Per soldier: level, hires and the most of the kind in one party.
class SoldierStatus : public SaveDataBase {
public:
    // One soldier of the soldier table.
    class Member {
    public:
        explicit Member(int id);
        Member(const Member&) = delete;
        Member& operator=(const Member&) = delete;

        void RegisterTo(std::vector<ISaveValue*>& saveValues);

        SaveValue::SaveValueInteger Level;
        SaveValue::SaveValueInteger HireCount;
        SaveValue::SaveValueInteger MaxTeamCount;
    };

    std::string FileName() const override { return "party.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveDataRows<Member> _members;
};

} // namespace Korvane::Scripts::SaveData::SaveData
