#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueDateTime.h"
#include "data/save/values/SaveValueTimeSpan.h"
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Per letter row: in the mailbox, new, answered and when posted; and the wait since letters were
// last posted. An id without a row throws engine::KeyNotFoundException.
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

    void SetNew(int id, bool isNew) { Row(id).IsNew.Set(isNew); }
    bool IsNew(int id) const { return Row(id).IsNew.Value(); }
    // Posting stamps the current UTC time; taking a letter out of the mailbox clears the stamp.
    void SetPosted(int id, bool isPosted);
    bool IsPosted(int id) const { return Row(id).IsPosted.Value(); }
    engine::DateTime GetPostedTime(int id) const { return Row(id).PostedTime.Value(); }
    void SetCleared(int id, bool cleared) { Row(id).IsCleared.Set(cleared); }
    bool IsCleared(int id) const { return Row(id).IsCleared.Value(); }

    void SetWaitTime(engine::TimeSpan time) { _waitTime.Set(time); }
    engine::TimeSpan GetWaitTime() const { return _waitTime.Value(); }
    // Grows without bound (and shrinks when the clock went back).
    void ProgressWaitTime(engine::TimeSpan elapsed) { _waitTime.Add(elapsed); }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    Letter& Row(int id) const { return _letters.Get(id); }

    SaveDataRows<Letter> _letters;
    SaveValue::SaveValueTimeSpan _waitTime{"wt", engine::TimeSpan::Zero()};
};

} // namespace Korvane::Scripts::SaveData::SaveData
