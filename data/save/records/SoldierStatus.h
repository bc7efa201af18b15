#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueInteger.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Per soldier row: level, hires and the most of the kind in one party. An id without a row
// throws engine::KeyNotFoundException.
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

    // No upper bound in the record; the level-up stops at the experience table's last level.
    void SetLevel(int id, int amount) { Row(id).Level.Set(amount); }
    void AddLevel(int id, int amount);
    int GetLevel(int id) const { return Row(id).Level.Value(); }
    // 0 to 99,999.
    void SetHireCount(int id, int amount) { Row(id).HireCount.Set(amount); }
    void AddHireCount(int id, int amount);
    int GetHireCount(int id) const { return Row(id).HireCount.Value(); }
    void SetMaxTeamCount(int id, int amount) { Row(id).MaxTeamCount.Set(amount); }
    int GetMaxTeamCount(int id) const { return Row(id).MaxTeamCount.Value(); }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    Member& Row(int id) const { return _members.Get(id); }

    SaveDataRows<Member> _members;
};

} // namespace Korvane::Scripts::SaveData::SaveData
