#pragma once

#include <string>

#include "foundation/StringExtensions.h"

namespace Korvane::Scripts::Scenes::Common {

// The dialogs' common labels, in the language current when read.
class SystemText {
public:
    SystemText() = delete;

    static std::string Cancel() { return StringExtensions::Localized("System/Cancel"); }
    static std::string OK() { return StringExtensions::Localized("System/OK"); }
    static std::string NotEnoughMoney() { return StringExtensions::Localized("System/NotEnoughMoney"); }
    static std::string Purchase() { return StringExtensions::Localized("System/Purchase"); }
};

} // namespace Korvane::Scripts::Scenes::Common
