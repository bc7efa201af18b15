/*
 * Times term lookup by key in a localization table of 3,000 rows, built in memory as CSV. Both
 * benchmarks share one table, filled on the first call to Terms, and walk a prepared set of 256
 * keys, so building keys stays out of the timed loop.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/CsvTable.h"
#include "engine/l10n/Localization.h"

namespace {

// About as many terms as the game carries, keys shaped like its own.
engine::Localization& Terms() {
  static engine::Localization l10n;
  static const bool loaded = [] {
    std::string csv = "Key,Japanese,English\n";
    for (int i = 0; i < 3000; ++i) {
      csv += "Area" + std::to_string(i % 40) + "/SomeTermKey_" + std::to_string(i) +
             ",\xE3\x83\x86\xE3\x82\xAD" + std::to_string(i) + ",Text " + std::to_string(i) + "\n";
    }
    l10n.LoadTerms(engine::CsvTable::Parse(csv, "bench.csv"));
    return l10n.SetCurrentLanguage("English");
  }();
  benchmark::DoNotOptimize(loaded);
  return l10n;
}

std::vector<std::string> Keys(bool present) {
  std::vector<std::string> keys;
  for (int i = 0; i < 256; ++i) {
    // 37 shares no factor with 3,000, so the 256 numbers all differ: i = 100 gives 700 and the key
    // Area20/SomeTermKey_700, which Terms wrote.
    const int n = (i * 37) % 3000;
    keys.push_back("Area" + std::to_string(n % 40) + (present ? "/SomeTermKey_" : "/MissingKey_") +
                   std::to_string(n));
  }
  return keys;
}

void BM_L10nLookupHit(benchmark::State& state) {
  auto& l10n = Terms();
  const auto keys = Keys(true);
  std::size_t i = 0;
  for (auto _ : state) {
    // The mask wraps the index correctly because Keys returns 256 entries, a power of two.
    benchmark::DoNotOptimize(l10n.Find(keys[i++ & 255]));
  }
}
BENCHMARK(BM_L10nLookupHit);

void BM_L10nLookupMiss(benchmark::State& state) {
  auto& l10n = Terms();
  const auto keys = Keys(false);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(l10n.Find(keys[i++ & 255]));
  }
}
BENCHMARK(BM_L10nLookupMiss);

}  // namespace
