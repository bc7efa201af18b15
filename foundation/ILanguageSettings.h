#pragma once

#include "engine/core/Engine.h"
#include "engine/rx/Observable.h"
#include "foundation/LocalizedString.h"

namespace Korvane::Marquet {

// The language setting as the language switcher sees it: the stored value (whatever number the
// save file holds), its change stream and the first-game test.
class ILanguageSettings : public engine::EngineService {
public:
    // True while no game has been started.
    virtual bool IsFirstGame() = 0;
    virtual void SetLanguage(Scripts::Language language) = 0;
    // The stored value at once, then each change.
    virtual engine::Observable<int> LanguageAsObservable() = 0;
};

} // namespace Korvane::Marquet
