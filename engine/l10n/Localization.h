#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/CsvTable.h"
#include "engine/core/Engine.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace engine {

// Term lookup for the current language. Terms come from a CSV with a "Key" column and one column
// per language, named by the language ("Japanese", "English"); keys read "Area/Key".
class Localization : public EngineService {
 public:
  // Read on first use when no terms were loaded explicitly.
  static constexpr std::string_view DefaultTermsAddress = "Localization/terms.csv";

  using LanguageChangedHandler = std::function<void(const std::string& language)>;

  Localization() = default;
  Localization(const Localization&) = delete;
  Localization& operator=(const Localization&) = delete;

  // Replaces every term. The current language is kept when the new table has it, else the first
  // language column becomes current. Throws AssetError (naming file and line) for a table without
  // a "Key" column or a language column, or with a key given twice. Rows with an empty key are skipped.
  void LoadTerms(const CsvTable& table);
  void LoadTerms(std::string_view address);

  // Switches to a language column by name. An unknown name is refused (false) and nothing changes.
  bool SetCurrentLanguage(std::string_view language);
  const std::string& CurrentLanguage();
  const std::vector<std::string>& Languages();

  // The current language's text, or null when the term is missing or its text is empty.
  const std::string* Find(std::string_view key);
  std::optional<std::string_view> GetTranslation(std::string_view key) {
    const std::string* text = Find(key);
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
  }
  std::size_t termCount() const { return _keys.size(); }

  // Called after the current language changed (not when it is set to what it already was).
  // Returns a token for RemoveLanguageChangedHandler.
  uint64_t AddLanguageChangedHandler(LanguageChangedHandler handler);
  void RemoveLanguageChangedHandler(uint64_t token);
  // The same notice as a stream of language names (after the handlers above).
  Observable<std::string> LanguageChangedAsObservable() const { return _languageChanged.AsObservable(); }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  void EnsureLoaded() {
    if (!_loaded) LoadDefault();
  }
  void LoadDefault();
  void NotifyLanguageChanged();

  bool _loaded = false;
  std::vector<std::string> _languages;
  std::size_t _current = 0;
  // Term index by key; _texts[language][index] is the text.
  std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> _keys;
  std::vector<std::vector<std::string>> _texts;
  std::vector<std::pair<uint64_t, LanguageChangedHandler>> _handlers;
  uint64_t _nextToken = 1;
  Subject<std::string> _languageChanged;
  std::string _noLanguage;
};

// The current engine's localisation.
Localization& L10n();

}  // namespace engine
