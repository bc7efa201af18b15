#pragma once

#include <string>

namespace Korvane::Scripts::Scenes::Menu {

// What the book shows under each item.
enum class BookItemNumberKind : int { No = 0, Sales = 1 };

namespace BookItemNumberKindExtensions {
inline constexpr int Count = 2;
// The localised name; throws std::out_of_range for another value.
std::string GetName(BookItemNumberKind kind);
} // namespace BookItemNumberKindExtensions

} // namespace Korvane::Scripts::Scenes::Menu
