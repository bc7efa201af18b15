/*
 * Keeps a cleared flag for each achievement and gives access to it by id. The rows are created by
 * RegisterSaveValuesTo, so SetCleared and IsCleared depend on that registration having run.
 */
#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Per achievement row: cleared. An id without a row throws engine::KeyNotFoundException.
class Achievements : public SaveDataBase {
public:
    // One achievement of the achievement table.
    class Achievement {
    public:
        explicit Achievement(int id);
        // Not copyable, because RegisterTo hands out the address of Cleared, and the flag in a
        // copy would be unknown to the list.
        Achievement(const Achievement&) = delete;
        Achievement& operator=(const Achievement&) = delete;

        void RegisterTo(std::vector<ISaveValue*>& saveValues);

        SaveValue::SaveValueBoolean Cleared;
    };

    std::string FileName() const override { return "achievements.dat"; }

    void SetCleared(int id, bool cleared) { _achievements.Get(id).Cleared.Set(cleared); }
    bool IsCleared(int id) const { return _achievements.Get(id).Cleared.Value(); }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveDataRows<Achievement> _achievements;
};

} // namespace Korvane::Scripts::SaveData::SaveData
