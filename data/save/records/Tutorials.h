#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Which tutorials have played, by tutorial number 1 to 22; another number throws
// engine::KeyNotFoundException. Only the tutorial player reads and writes it.
class Tutorials : public SaveDataBase {
public:
    static constexpr int TutorialCount = 22;

    std::string FileName() const override { return "tutorials.dat"; }

    void SetPlayedFlag(int id, bool played) { _playedFlags.Get(id).Set(played); }
    bool GetPlayedFlag(int id) const { return _playedFlags.Get(id).Value(); }
    void ResetAll();

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveDataRows<SaveValue::SaveValueBoolean> _playedFlags;
};

} // namespace Korvane::Scripts::SaveData::SaveData
