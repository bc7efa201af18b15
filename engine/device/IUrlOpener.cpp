/*
 * Decides whether an address has an accepted form by looking at its scheme, the start of its host
 * and its characters, without parsing the whole URL.
 */
#include "engine/device/IUrlOpener.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // The size test must come first: std::equal reads prefix.size() characters from text.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

} // namespace

bool IUrlOpener::IsAcceptedAddress(std::string_view url)
{
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#')
        return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

} // namespace engine
