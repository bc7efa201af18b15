#pragma once

#include <string_view>

#include "engine/rx/Disposable.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ILanguageSettings.h"

namespace Korvane::Marquet {

// Keeps the localisation's current language equal to the language setting; on a first game it
// first sets the setting from the device language (Japanese for a Japanese device, else English).
class I2LocalizationLanguageSwitcher : public CustomMonoBehaviour {
public:
    void SetLanguageIfNeeded();
    void BindObservables();

    // The localisation language for a stored setting: the Language member's name, or "Japanese"
    // for a number that is no member.
    static std::string_view LanguageName(int storedValue);
    // The settings the switcher follows: the installed ILanguageSettings, else the save record's.
    static ILanguageSettings& Settings();

protected:
    void Awake() override;

private:
    static void Apply(int storedValue);

    engine::Disposable _disposable;
};

} // namespace Korvane::Marquet
