/*
 * Creates a row of three counters for each soldier in the soldier table and registers them with
 * the base record. Level and hire count can be raised step by step; the team maximum is only
 * overwritten, so comparing it with the old one is up to the caller.
 */
#include "data/save/records/SoldierStatus.h"

#include <memory>

#include "data/master/MD.h"
#include "data/save/records/RecordArithmetic.h"

namespace Korvane::Scripts::SaveData::SaveData {

namespace {

std::string Suffix(int id) { return std::to_string(id); }

} // namespace

SoldierStatus::Member::Member(int id)
    : Level("lvl_" + Suffix(id), 1, 0, 0),
      HireCount("hct_" + Suffix(id), 0, 99'999, 0),
      MaxTeamCount("mtc_" + Suffix(id), 0, 99'999, 0) {}

void SoldierStatus::Member::RegisterTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {
        &Level,
        &HireCount,
        &MaxTeamCount,
    });
}

void SoldierStatus::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    for (const auto& data : MasterData::MD::Soldier().GetAllData()) {
        _members.Add(data.Id(), std::make_unique<Member>(data.Id())).RegisterTo(saveValues);
    }
}

// The sum saturates at the 32-bit limits instead of wrapping.
void SoldierStatus::AddLevel(int id, int amount) {
    Member& member = Row(id);
    member.Level.Set(RecordArithmetic::Sum(member.Level.Value(), amount));
}

// The sum does not know the 99,999 limit: 99,990 plus 20 passes 100,010 to Set, and the range
// given at construction belongs to the value itself.
void SoldierStatus::AddHireCount(int id, int amount) {
    Member& member = Row(id);
    member.HireCount.Set(RecordArithmetic::Sum(member.HireCount.Value(), amount));
}

} // namespace Korvane::Scripts::SaveData::SaveData
