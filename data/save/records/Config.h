#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueFloat.h"
#include "data/save/values/SaveValueInteger.h"
#include "data/save/values/SaveValueString.h"

namespace Korvane::Scripts::SaveData::SaveData {

// The settings.
class Config : public SaveDataBase {
public:
    // Texts follow this record's language while it lives.
    Config();
    ~Config() override;
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    std::string FileName() const override { return "config.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveValue::SaveValueInteger _language{"lng", 0, 0, 0};
    SaveValue::SaveValueFloat _bgmVolume{"bgm", 0.5f, 0.0f, 0.0f};
    SaveValue::SaveValueFloat _seVolume{"se", 0.5f, 0.0f, 0.0f};
    SaveValue::SaveValueBoolean _notification{"ntf", false};
    SaveValue::SaveValueBoolean _vibration{"vib", true};
    SaveValue::SaveValueBoolean _powerSaving{"psv", false};
    SaveValue::SaveValueString _userId{"uid", ""};
};

} // namespace Korvane::Scripts::SaveData::SaveData
