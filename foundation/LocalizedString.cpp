/*
 * Picks a text by language index, with the current language read through a replaceable function
 * shared by all texts.
 */
#include "foundation/LocalizedString.h"

#include <cstddef>

namespace Korvane::Scripts::System {

namespace {

std::function<int()>& Provider() {
    static std::function<int()> provider;
    return provider;
}

} // namespace

const std::string& LocalizedString::Get(Language language) const {
    static const std::string Empty;
    if (_strings.empty()) return Empty;
    const int index = static_cast<int>(language);
    // Two entries and Chinese, index 2, give the first entry.
    if (index < 0 || static_cast<std::size_t>(index) >= _strings.size()) return _strings.front();
    return _strings[static_cast<std::size_t>(index)];
}

void LocalizedString::SetLanguageProvider(std::function<int()> provider) { Provider() = std::move(provider); }

Language LocalizedString::CurrentLanguage() {
    const auto& provider = Provider();
    // The provider's number is not checked here; Get handles one outside the list.
    return provider ? static_cast<Language>(provider()) : Language::Japanese;
}

} // namespace Korvane::Scripts::System
