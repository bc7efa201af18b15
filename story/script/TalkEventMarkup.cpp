/*
 * Turns the short markup into rich-text tags by running a fixed table of plain text replacements
 * over the whole message, one key at a time, without checking that an opening mark has its closing
 * one.
 */
#include "story/script/TalkEventMarkup.h"

#include <array>
#include <utility>

namespace Korvane::Vellicor::TalkEventMarkup {

namespace {

void ReplaceAll(std::string& text, std::string_view key, std::string_view value) {
    std::size_t at = 0;
    while ((at = text.find(key, at)) != std::string::npos) {
        text.replace(at, key.size(), value);
        // Steps past the inserted text, since a value may hold its own key: "(" becomes
        // "<color=blue>(", and a search from the old position would find that "(" again without
        // end.
        at += value.size();
    }
}

} // namespace

std::string Apply(std::string_view source) {
    // In this order: "(" runs before ")", so the colour opened by one is closed by the other.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> table{{
        {"<big>", "<size=+12>"},
        {"</big>", "</size>"},
        {"<small>", "<size=-8>"},
        {"</small>", "</size>"},
        {"<shout>", "<size=+24><shake>"},
        {"</shout>", "</shake></size>"},
        {"(", "<color=blue>("},
        {")", ")</color>"},
        {"[", "<color=#FF5700>"},
        {"]", "</color>"},
        {"{", "<size=+12>"},
        {"}", "</size>"},
        {"<tutorial>", "<color=blue><align=center>"},
        {"</tutorial>", "</align></color>"},
    }};
    std::string text(source);
    for (const auto& [key, value] : table) ReplaceAll(text, key, value);
    return text;
}

} // namespace Korvane::Vellicor::TalkEventMarkup
