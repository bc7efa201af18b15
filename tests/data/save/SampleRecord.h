/*
 * Holds four save values, registers them with the save record base in the order cnt, name, flg,
 * wt, and counts how often the base asks for them. Tests set the public values directly and watch
 * the effect through the base.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueInteger.h"
#include "data/save/values/SaveValueString.h"
#include "data/save/values/SaveValueTimeSpan.h"

namespace Korvane::Scripts::SaveData::testing_support {

// A small record of one value of each common kind, under a file name of the test's choosing.
class SampleRecord : public SaveData::SaveDataBase {
public:
    explicit SampleRecord(std::string fileName = "sample.dat") : _fileName(std::move(fileName)) {}

    std::string FileName() const override { return _fileName; }

    // Starts at 5 and clamps at 999, so Set(5000) stores 999.
    SaveValue::SaveValueInteger count{"cnt", 5, 999, 0};
    SaveValue::SaveValueString name{"name", ""};
    SaveValue::SaveValueBoolean flag{"flg", true};
    SaveValue::SaveValueTimeSpan wait{"wt", engine::TimeSpan::Zero()};
    int registrations = 0;

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override {
        ++registrations;
        // This order becomes the key order of an export.
        saveValues.insert(saveValues.end(), {&count, &name, &flag, &wait});
    }

private:
    std::string _fileName;
};

} // namespace Korvane::Scripts::SaveData::testing_support
