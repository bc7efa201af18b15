/*
 * Turns a CSV table into per-language text lists and looks terms up in the current one.
 * LoadTerms() builds the new tables in locals and swaps them in only once the whole table has
 * passed, so a throw leaves the old terms in use. Lookups and language queries go through
 * EnsureLoaded(), which loads the default table on first use. A change of language, by request or
 * by a reload, reaches the handlers first and then the stream.
 */
#include "engine/l10n/Localization.h"

#include "engine/assets/AssetSystem.h"

namespace engine {

namespace {

constexpr std::string_view KeyColumn = "Key";

[[noreturn]] void Fail(const CsvTable& table, int line, std::string_view what) {
  throw AssetError(table.address + ":" + std::to_string(line) + ": " + std::string(what));
}

}  // namespace

void Localization::LoadTerms(const CsvTable& table) {
  const auto keyColumn = table.ColumnIndex(KeyColumn);
  if (!keyColumn) Fail(table, 1, "no \"Key\" column");
  std::vector<std::size_t> columns;
  std::vector<std::string> languages;
  for (std::size_t c = 0; c < table.header.size(); ++c) {
    // Columns without a header are left out, so languages[l] belongs to table column columns[l],
    // not to column l.
    if (c == *keyColumn || table.header[c].empty()) continue;
    columns.push_back(c);
    languages.push_back(table.header[c]);
  }
  if (languages.empty()) Fail(table, 1, "no language column");

  decltype(_keys) keys;
  std::vector<std::vector<std::string>> texts(languages.size());
  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const auto& row = table.rows[r];
    const std::string& key = row[*keyColumn];
    if (key.empty()) continue;
    const std::size_t index = keys.size();
    if (!keys.emplace(key, index).second) Fail(table, table.lines[r], "term \"" + key + "\" is given twice");
    // Each kept row adds one text to every language, so the index stored with the key fits all the
    // lists.
    for (std::size_t l = 0; l < columns.size(); ++l) texts[l].push_back(row[columns[l]]);
  }

  // Empty on a first load, which is why that load notifies nobody.
  const std::string previous = _loaded && _current < _languages.size() ? _languages[_current] : std::string();
  std::size_t current = 0;
  for (std::size_t l = 0; l < languages.size(); ++l) {
    if (languages[l] == previous) current = l;
  }
  _keys = std::move(keys);
  _texts = std::move(texts);
  _languages = std::move(languages);
  _current = current;
  _loaded = true;
  // Comes last, so handlers already see the new terms. With "English" current and a new table
  // holding only "Japanese", they are told "Japanese".
  if (!previous.empty() && _languages[_current] != previous) NotifyLanguageChanged();
}

void Localization::LoadTerms(std::string_view address) { LoadTerms(Assets().LoadCsv(address)); }

void Localization::LoadDefault() {
  // Mark first, so a failing load is not retried on every lookup.
  _loaded = true;
  if (Assets().Exists(DefaultTermsAddress)) LoadTerms(DefaultTermsAddress);
}

bool Localization::SetCurrentLanguage(std::string_view language) {
  EnsureLoaded();
  for (std::size_t l = 0; l < _languages.size(); ++l) {
    if (_languages[l] != language) continue;
    if (l != _current) {
      _current = l;
      NotifyLanguageChanged();
    }
    return true;
  }
  return false;
}

const std::string& Localization::CurrentLanguage() {
  EnsureLoaded();
  return _languages.empty() ? _noLanguage : _languages[_current];
}

const std::vector<std::string>& Localization::Languages() {
  EnsureLoaded();
  return _languages;
}

// The pointer refers into _texts and is good only until the next LoadTerms().
const std::string* Localization::Find(std::string_view key) {
  EnsureLoaded();
  const auto it = _keys.find(key);
  if (it == _keys.end()) return nullptr;
  const std::string& text = _texts[_current][it->second];
  return text.empty() ? nullptr : &text;
}

uint64_t Localization::AddLanguageChangedHandler(LanguageChangedHandler handler) {
  const uint64_t token = _nextToken++;
  _handlers.emplace_back(token, std::move(handler));
  return token;
}

void Localization::RemoveLanguageChangedHandler(uint64_t token) {
  std::erase_if(_handlers, [token](const auto& h) { return h.first == token; });
}

void Localization::NotifyLanguageChanged() {
  // A handler may add or remove handlers; call those present now that are still present when reached.
  std::vector<uint64_t> tokens;
  tokens.reserve(_handlers.size());
  for (const auto& h : _handlers) tokens.push_back(h.first);
  // A copy, because a handler may load other terms or switch language while this round is still
  // running.
  const std::string language = _languages[_current];
  for (const uint64_t token : tokens) {
    for (const auto& h : _handlers) {
      if (h.first != token) continue;
      // Copied so that a handler removing itself does not destroy the function being run. The
      // break then leaves the loop before its iterator, perhaps invalid by now, is used again.
      const LanguageChangedHandler fn = h.second;
      fn(language);
      break;
    }
  }
  _languageChanged.OnNext(language);
}

Localization& L10n() { return Engine::Current().Service<Localization>(); }

}  // namespace engine
