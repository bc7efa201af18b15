#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueDateTime.h"
#include "data/save/values/SaveValueTimeSpan.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Per letter: in the mailbox, new, answered and when posted; and the wait until the next letters.
class Letters : public SaveDataBase {
public:
    // One letter of the letter table.
    class Letter {
    public:
        explicit Letter(int id);
        Letter(const Letter&) = delete;
        Letter& operator=(const Letter&) = delete;

        void RegisterTo(std::vector<ISaveValue*>& saveValues);

        SaveValue::SaveValueBoolean IsNew;
        SaveValue::SaveValueBoolean IsPosted;
        SaveValue::SaveValueBoolean IsCleared;
        SaveValue::SaveValueDateTime PostedTime;
    };

    std::string FileName() const override { return "letter.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveDataRows<Letter> _letters;
    SaveValue::SaveValueTimeSpan _waitTime{"wt", engine::TimeSpan::Zero()};
};

} // namespace Korvane::Scripts::SaveData::SaveData
