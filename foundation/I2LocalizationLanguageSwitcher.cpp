#include "foundation/I2LocalizationLanguageSwitcher.h"

#include <memory>

#include "engine/device/DeviceInfo.h"
#include "engine/l10n/Localization.h"
#include "foundation/MemoryLanguageSettings.h"

namespace Korvane::Marquet {

using Scripts::Language;

std::string_view I2LocalizationLanguageSwitcher::LanguageName(int storedValue) {
    switch (storedValue) {
    case static_cast<int>(Language::Japanese): return "Japanese";
    case static_cast<int>(Language::English): return "English";
    case static_cast<int>(Language::Chinese): return "Chinese";
    default: return "Japanese";
    }
}

ILanguageSettings& I2LocalizationLanguageSwitcher::Settings() {
    engine::Engine& engine = engine::Engine::Current();
    if (ILanguageSettings* installed = engine.TryService<ILanguageSettings>()) return *installed;
    return engine.SetService<ILanguageSettings>(std::make_unique<MemoryLanguageSettings>());
}

void I2LocalizationLanguageSwitcher::Awake() {
    SetLanguageIfNeeded();
    BindObservables();
}

void I2LocalizationLanguageSwitcher::SetLanguageIfNeeded() {
    ILanguageSettings& settings = Settings();
    if (!settings.IsFirstGame()) return;
    const bool japanese = engine::Engine::Current().Service<engine::DeviceInfo>().SystemLanguage() ==
                          engine::SystemLanguage::Japanese;
    settings.SetLanguage(japanese ? Language::Japanese : Language::English);
}

void I2LocalizationLanguageSwitcher::BindObservables() {
    _disposable.Dispose();
    _disposable = Settings().LanguageAsObservable().Subscribe([](int value) { Apply(value); }).AddTo(this);
}

void I2LocalizationLanguageSwitcher::Apply(int storedValue) {
    // A setting the terms have no column for (a number from a damaged or foreign save, or a
    // language never shipped) shows Japanese, as the multi-language texts do, instead of leaving
    // the screens in whatever language came before.
    engine::Localization& l10n = engine::L10n();
    if (!l10n.SetCurrentLanguage(LanguageName(storedValue))) l10n.SetCurrentLanguage(LanguageName(0));
}

} // namespace Korvane::Marquet
