// Parsing rich text: a text field's worth of typed '<' (each escaped into its own <noparse> run,
// parsed again on every key), and an ordinary 200-character label with colours, sizes and a sprite;
// then laying out such a long typed text on one line cut with an ellipsis, as a field shows it.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/ui/DefaultTextMetrics.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace {

using namespace engine;

void BM_RichTextParse_Escaped(benchmark::State& state) {
  const std::string text = EscapeRichText(std::string(static_cast<size_t>(state.range(0)), '<'));
  int count = 0;
  for (auto _ : state) {
    ParsedText p = ParseRichText(text, 36);
    count = p.characterCount;
    benchmark::DoNotOptimize(p.runs.data());
  }
  if (count != state.range(0)) state.SkipWithError("the escaped text did not read back");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RichTextParse_Escaped)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

// What a shop line looks like: names, prices in colour, a smaller currency sign, an icon.
std::string Label200() {
  std::string text;
  int i = 0;
  while (static_cast<int>(utf8::CodePointCount(ParseRichText(text, 36).plainText)) < 200) {
    text += "<color=#FFD36B>ポーション</color> x" + std::to_string(++i) + " <size=-4>G</size> ";
    if (i % 3 == 0) text += "<sprite name=\"coin\"> ";
    if (i % 4 == 0) text += "<shake>Sale!</shake> Welcome to the shop. ";
  }
  return text;
}

void BM_RichTextParse_Label200(benchmark::State& state) {
  const std::string text = Label200();
  for (auto _ : state) {
    ParsedText p = ParseRichText(text, 36);
    benchmark::DoNotOptimize(p.runs.data());
  }
  state.counters["characters"] = ParseRichText(text, 36).characterCount;
}
BENCHMARK(BM_RichTextParse_Label200)->Unit(benchmark::kMicrosecond);

void BM_LayoutOneCutLine(benchmark::State& state) {
  // A second line that does not fit, so the first is cut to end in "…".
  const ParsedText text = ParseRichText(EscapeRichText(std::string(static_cast<size_t>(state.range(0)), '<') + "\n-"), 36);
  TextLayoutSettings settings;
  settings.rect = {0, 0, 300, 60};
  settings.wrap = false;
  settings.overflow = TextOverflow::Ellipsis;
  const DefaultTextMetrics metrics;
  for (auto _ : state) {
    TextLayoutResult r = LayoutText(text, settings, metrics);
    benchmark::DoNotOptimize(r.lines.data());
    if (r.lines.size() != 1 || !r.lines[0].segments.back().ellipsis) state.SkipWithError("the line was not cut");
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LayoutOneCutLine)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
