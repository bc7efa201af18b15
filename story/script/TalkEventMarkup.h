#pragma once

#include <string>
#include <string_view>

namespace Korvane::Vellicor {

// The sheets' short markup, turned into the message window's rich text when a script is imported.
namespace TalkEventMarkup {
std::string Apply(std::string_view text);
} // namespace TalkEventMarkup

} // namespace Korvane::Vellicor
