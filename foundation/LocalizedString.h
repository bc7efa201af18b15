#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Korvane::Scripts::System {

// The languages texts are kept in, by index.
enum class Language : int { Japanese = 0, English = 1, Chinese = 2 };

// One text in several languages, indexed by Language. The master-data rows and talk-event lines
// fill Japanese and English.
class LocalizedString {
public:
    LocalizedString() = default;
    explicit LocalizedString(std::vector<std::string> strings) : _strings(std::move(strings)) {}

    // The text of that language; a language the text lacks falls back to Japanese (the first
    // entry), and a text with no entries reads as empty.
    const std::string& Get(Language language) const;
    // The text of the current language setting.
    const std::string& Get() const { return Get(CurrentLanguage()); }
    std::string ToString() const { return Get(); }

    // Where the current language setting comes from (the settings record installs itself here).
    // An empty function restores the default, Japanese.
    static void SetLanguageProvider(std::function<int()> provider);
    static Language CurrentLanguage();

private:
    std::vector<std::string> _strings;
};

} // namespace Korvane::Scripts::System

namespace Korvane::Scripts {
using System::Language;
using System::LocalizedString;
} // namespace Korvane::Scripts
