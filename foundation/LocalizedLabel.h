#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Common {

// Keeps its object's label on the text of a term in the current language, also when the
// language changes while the screen is shown (a screen built before the saved language is
// applied shows it once the switcher has run).
class LocalizedLabel : public CustomMonoBehaviour {
public:
    LocalizedLabel() = default;
    LocalizedLabel(const LocalizedLabel&) = default;

    const std::string& key() const { return _key; }
    void SetKey(std::string key);

protected:
    void Awake() override;

private:
    void Refresh();

    std::string _key;
};

} // namespace Korvane::Scripts::Scenes::Common
