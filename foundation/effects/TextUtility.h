#pragma once

#include <string>
#include <string_view>

namespace Korvane::Vellicor {

class TextUtility {
public:
    TextUtility() = delete;
    // The rich-text tag that places an atlas sprite inside a label.
    static std::string GetSpriteTag(std::string_view spriteName) {
        return "<sprite name=\"" + std::string(spriteName) + "\">";
    }
};

} // namespace Korvane::Vellicor
