#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "foundation/ILanguageSettings.h"

namespace Korvane::Marquet {

// Language settings held in memory: a first game, Japanese. Stands in where no save record is
// connected (tests, tools).
class MemoryLanguageSettings : public ILanguageSettings {
public:
    bool IsFirstGame() override { return _isFirstGame; }
    void SetLanguage(Scripts::Language language) override { _language.SetValue(static_cast<int>(language)); }
    engine::Observable<int> LanguageAsObservable() override { return _language.AsObservable(); }

    void SetFirstGame(bool isFirstGame) { _isFirstGame = isFirstGame; }
    // Any stored number, as a save file may hold it.
    void SetStoredValue(int value) { _language.SetValue(value); }
    int StoredValue() const { return _language.Value(); }

private:
    bool _isFirstGame = true;
    engine::ReactiveProperty<int> _language{0};
};

} // namespace Korvane::Marquet
