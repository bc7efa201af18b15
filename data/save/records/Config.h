#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/values/SaveValueBoolean.h"
#include "data/save/values/SaveValueFloat.h"
#include "data/save/values/SaveValueInteger.h"
#include "data/save/values/SaveValueString.h"
#include "engine/rx/Observable.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::SaveData::SaveData {

// The settings. The language is kept as its number: a file may hold one that is no Language
// member, and the texts fall back to Japanese for it.
class Config : public SaveDataBase {
public:
    // Texts follow this record's language while it lives.
    Config();
    ~Config() override;
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    std::string FileName() const override { return "config.dat"; }

    void SetLanguage(Language language) { _language.Set(static_cast<int32_t>(language)); }
    Language GetLanguage() const { return static_cast<Language>(_language.Value()); }
    engine::Observable<Language> LanguageAsObservable() const;

    // Volumes are not below 0 (a NaN becomes 0); there is no upper bound.
    void SetBgmVolume(float volume) { _bgmVolume.Set(volume); }
    float GetBgmVolume() const { return _bgmVolume.Value(); }
    engine::Observable<float> BgmVolumeAsObservable() const { return _bgmVolume.ValueAsObservable(); }
    void SetSeVolume(float volume) { _seVolume.Set(volume); }
    float GetSeVolume() const { return _seVolume.Value(); }
    engine::Observable<float> SeVolumeAsObservable() const { return _seVolume.ValueAsObservable(); }

    // The player wants local notifications.
    void SetNotification(bool on) { _notification.Set(on); }
    bool GetNotification() const { return _notification.Value(); }
    void SetVibration(bool on) { _vibration.Set(on); }
    bool GetVibration() const { return _vibration.Value(); }
    // Power saving runs the game at the lower frame rate.
    void SetPowerSaving(bool on) { _powerSaving.Set(on); }
    bool GetPowerSaving() const { return _powerSaving.Value(); }
    // The game-backend user id.
    void SetUserId(std::string userId) { _userId.Set(std::move(userId)); }
    const std::string& GetUserId() const { return _userId.Value(); }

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
