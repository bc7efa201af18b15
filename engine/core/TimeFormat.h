#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace engine {

// C#'s TimeSpan.ToString(format) under the invariant culture: "c" (also "t", "T" and an empty
// format), "g", "G", or a custom format of d, h, m, s, f and F runs with quoted or escaped
// literals ("mm\\:ss", "%h", "hh':'mm"). Custom formats show no sign. Throws FormatException for
// anything else, as C# does.
std::string FormatTimeSpan(TimeSpan value, std::string_view format);

// C#'s DateTime.ToString(format) under the invariant culture for a UTC time: the standard
// one-letter formats (an empty format is "G", "MM/dd/yyyy HH:mm:ss") and custom formats such as
// "yyyy/MM/dd H:mm:ss" or "M/d/yyyy h:mm:ss tt". Throws FormatException for an unknown standard
// format or a malformed custom one.
std::string FormatDateTime(DateTime value, std::string_view format);

} // namespace engine
