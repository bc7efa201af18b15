#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Decodes one code point at `pos`, advancing it. Malformed input (a stray continuation byte, a
// truncated or overlong sequence, a surrogate, a value above U+10FFFF) yields U+FFFD and consumes
// one byte, so decoding always makes progress.
char32_t Next(std::string_view s, std::size_t& pos);
void Append(std::string& out, char32_t cp);
std::string Encode(std::u32string_view s);
std::u32string Decode(std::string_view s);
// The text with every malformed sequence replaced by U+FFFD.
std::string Sanitize(std::string_view s);
// Whether the text holds no malformed sequence.
bool IsValid(std::string_view s);
// Length in UTF-16 code units (characters outside the basic plane count two).
std::size_t Utf16Length(std::string_view s);
inline std::size_t Utf16Units(char32_t cp) { return cp > 0xFFFF ? 2 : 1; }
std::size_t CodePointCount(std::string_view s);

}  // namespace engine::utf8
