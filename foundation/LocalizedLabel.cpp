/*
 * Rewrites a label's text from its term key on Awake, on a language change and on a new key.
 */
#include "foundation/LocalizedLabel.h"

#include "engine/core/Engine.h"
#include "engine/l10n/Localization.h"
#include "foundation/StringExtensions.h"

namespace Korvane::Scripts::Scenes::Common {

void LocalizedLabel::SetKey(std::string key) {
    _key = std::move(key);
    // Before that the key is only stored; Awake shows it.
    if (IsAlive()) Refresh();
}

void LocalizedLabel::Awake() {
    Refresh();
    // The subscription is tied to this component because the callback captures it.
    engine::Engine::Current()
        .Service<engine::Localization>()
        .LanguageChangedAsObservable()
        .Subscribe([this](const std::string&) { Refresh(); })
        .AddTo(this);
}

void LocalizedLabel::Refresh() {
    if (auto* label = GetComponent<engine::Label>()) label->SetText(StringExtensions::Localized(_key));
}

} // namespace Korvane::Scripts::Scenes::Common
