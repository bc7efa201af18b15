/*
 * Registers the player's settings for saving and supplies the language setting to the localized
 * texts through a provider function.
 */
#include "data/save/records/Config.h"

#include "foundation/LocalizedString.h"

namespace Korvane::Scripts::SaveData::SaveData {

namespace {

// The settings record the texts read their language from; the latest one made.
const Config* languageSource = nullptr;

} // namespace

Config::Config() {
    languageSource = this;
    // The function captures nothing and reads the shared pointer at each call, so it follows the
    // newest record; 0 is the language while there is none.
    System::LocalizedString::SetLanguageProvider([] { return languageSource ? languageSource->_language.Value() : 0; });
}

Config::~Config() {
    // When a record is replaced, the new one is constructed first and has already taken over, so
    // the old one must not clear the provider.
    if (languageSource != this) return;
    languageSource = nullptr;
    System::LocalizedString::SetLanguageProvider({});
}

void Config::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {
        &_language,
        &_bgmVolume,
        &_seVolume,
        &_notification,
        &_vibration,
        &_powerSaving,
        &_userId,
    });
}

engine::Observable<Language> Config::LanguageAsObservable() const {
    // The saved number is the enum value itself, so renumbering Language would change the meaning
    // of existing saves.
    return _language.ValueAsObservable().Select([](const int32_t& value) { return static_cast<Language>(value); });
}

} // namespace Korvane::Scripts::SaveData::SaveData
