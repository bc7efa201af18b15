/*
 * Creates a row of save values for each letter of the master table and registers them, followed by
 * the one wait time shared by all letters. Rows exist only after registration, so SetPosted throws
 * for an id before then.
 */
#include "data/save/records/Letters.h"

#include <memory>

#include "data/master/MD.h"
#include "engine/core/Engine.h"

namespace Korvane::Scripts::SaveData::SaveData {

namespace {

std::string Suffix(int id) { return std::to_string(id); }

} // namespace

Letters::Letter::Letter(int id)
    : IsNew("new_" + Suffix(id), true),
      IsPosted("pst_" + Suffix(id), false),
      IsCleared("clr_" + Suffix(id), false),
      PostedTime("pt_" + Suffix(id), engine::DateTime::MinValue()) {}

void Letters::Letter::RegisterTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {
        &IsNew,
        &IsPosted,
        &IsCleared,
        &PostedTime,
    });
}

void Letters::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    for (const auto& data : MasterData::MD::Letter().GetAllData()) {
        _letters.Add(data.Id(), std::make_unique<Letter>(data.Id())).RegisterTo(saveValues);
    }
    saveValues.push_back(&_waitTime);
}

void Letters::SetPosted(int id, bool isPosted) {
    Letter& letter = Row(id);
    letter.IsPosted.Set(isPosted);
    // Posting a letter again replaces its stamp with the current time; IsNew and IsCleared keep
    // their values.
    letter.PostedTime.Set(isPosted ? engine::Engine::Current().clock().UtcNow() : engine::DateTime::MinValue());
}

} // namespace Korvane::Scripts::SaveData::SaveData
