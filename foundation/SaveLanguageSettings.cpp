/*
 * Answers the language settings from the save's Config record and SaveUtility, keeping no copy of
 * its own.
 */
#include "foundation/SaveLanguageSettings.h"

#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"

namespace Korvane::Marquet {

bool SaveLanguageSettings::IsFirstGame() { return Scripts::Scenes::Main::SaveUtility::IsFirstGame(); }

void SaveLanguageSettings::SetLanguage(Scripts::Language language) { Scripts::SaveData::Save::Config().SetLanguage(language); }

// Subscribers get the language as its enum number, the form ILanguageSettings asks for.
engine::Observable<int> SaveLanguageSettings::LanguageAsObservable() {
    return Scripts::SaveData::Save::Config().LanguageAsObservable().Select(
        [](const Scripts::Language& language) { return static_cast<int>(language); });
}

} // namespace Korvane::Marquet
