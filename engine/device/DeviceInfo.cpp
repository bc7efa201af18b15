/*
 * Fills in the device description once, at construction: model and system name from uname, the
 * version from a build macro, the language from the locale variables. The constructor passes
 * std::getenv to the language lookup as a callback, so the same choice can be run on a made-up
 * environment.
 */
#include "engine/device/DeviceInfo.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstdlib>

#ifndef MARQUET_VERSION
#define MARQUET_VERSION "0.0.0"
#endif

namespace engine {

DeviceInfo::DeviceInfo() : _appVersion(MARQUET_VERSION)
{
    utsname names{};
    if (uname(&names) == 0) {
        _model = names.machine;
        _operatingSystem = std::string(names.sysname) + " " + names.release;
    } else {
        _model = "unknown";
        _operatingSystem = "unknown";
    }
    _language = LanguageFromEnvironment([](const char* name) -> std::optional<std::string> {
        if (const char* value = std::getenv(name))
            return std::string(value);
        return std::nullopt;
    });
}

engine::SystemLanguage DeviceInfo::LanguageFromEnvironment(const EnvironmentLookup& lookup)
{
    // The order is the precedence, and the first non-empty variable ends the search: with LC_ALL=C
    // and LANG=ja_JP the result is Other, not Japanese.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset, as setlocale treats it.
        if (const auto value = lookup(name); value && !value->empty())
            return LanguageFromLocale(*value);
    }
    return engine::SystemLanguage::Other;
}

engine::SystemLanguage DeviceInfo::LanguageFromLocale(std::string_view locale)
{
    // The language code runs up to the territory, codeset or modifier.
    const auto end = locale.find_first_of("_.@-");
    // Without a separator, end is npos and substr keeps the whole text, so "ja" gives the same
    // code as "ja_JP.UTF-8".
    std::string code(locale.substr(0, end));
    for (char& c : code)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (code == "ja")
        return engine::SystemLanguage::Japanese;
    if (code == "en")
        return engine::SystemLanguage::English;
    if (code == "zh")
        return engine::SystemLanguage::Chinese;
    return engine::SystemLanguage::Other;
}

} // namespace engine
