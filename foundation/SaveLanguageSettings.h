#pragma once

#include "foundation/ILanguageSettings.h"

namespace Korvane::Marquet {

// The language setting as the save file keeps it: the Config record's "lng" and the first-game rule.
class SaveLanguageSettings final : public ILanguageSettings {
public:
    bool IsFirstGame() override;
    void SetLanguage(Scripts::Language language) override;
    engine::Observable<int> LanguageAsObservable() override;
};

} // namespace Korvane::Marquet
