// The game's own pictures: rasterising them as the SDL drawer does (SVG at the drawn size)
// against decoding the same frame baked to PNG, one walker frame and the store's first-frame
// set; reading the main atlas index, which sizes every listed picture at start-up; and the
// memory every picture takes once rasterised at game size.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetSystem.h"
#include "harness/EngineFixture.h"

namespace {

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("no picture at " + path.string());
  return {std::istreambuf_iterator<char>(in), {}};
}

std::filesystem::path Atlas(const std::string& name) {
  return engine::AssetSystem::DefaultRoot() / "Images/Atlases/MainAtlas" / (name + ".svg");
}

std::filesystem::path Raw(const std::string& name) {
  return engine::AssetSystem::DefaultRoot() / "Images/Raw" / (name + ".svg");
}

struct Picture {
  std::string bytes;
  int w, h;
};

SDL_Surface* RasteriseSvg(const Picture& p) {
  SDL_RWops* rw = SDL_RWFromConstMem(p.bytes.data(), static_cast<int>(p.bytes.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, p.w, p.h);
  SDL_RWclose(rw);
  if (!s) throw std::runtime_error(SDL_GetError());
  return s;
}

// The pictures the store draws on its first frame, at their game sizes: the room, the six tables,
// the frame each of six customers and the adviser shows, a coin of each metal, the interface and
// the goods on the tables. With `walkCycles`, every frame those walkers play instead.
std::vector<Picture> StoreSet(bool walkCycles) {
  std::vector<Picture> set;
  auto add = [&](const std::filesystem::path& path, int w, int h) { set.push_back({Read(path), w, h}); };
  const int frames = walkCycles ? 4 : 1;
  for (int c : {1, 2, 5, 9, 11, 14})
    for (int f = 1; f <= frames; ++f) add(Atlas("chara_" + std::to_string(c) + "_down_" + std::to_string(f)), 128, 128);
  for (int f = 1; f <= frames; ++f) add(Atlas("adviser_down_" + std::to_string(f)), 128, 128);
  if (walkCycles) return set;
  add(Raw("store_wall_1"), 720, 480);
  add(Raw("store_floor_1"), 720, 800);
  add(Raw("store_mat_1_top"), 320, 64);
  add(Raw("store_mat_1_bottom"), 320, 64);
  add(Raw("store_furniture_1"), 200, 280);
  add(Atlas("store_table_6"), 640, 520);
  for (const char* metal : {"bronze", "silver", "gold"}) add(Atlas(std::string("shop_coin_") + metal + "_0"), 48, 48);
  for (const char* ui : {"ui_button_primary", "ui_button_secondary", "ui_tab_1", "ui_tab_2", "ui_plate",
                         "ui_gauge_frame", "ui_gauge_fill", "ui_balloon", "ui_new_mark"})
    add(Atlas(ui), 192, 96);
  for (int i = 1; i <= 6; ++i) add(Atlas("item_" + std::to_string(i)), 96, 96);
  return set;
}

void BM_RasteriseWalkerFrameSvg(benchmark::State& state) {
  const Picture walker{Read(Atlas("chara_5_left_2")), 128, 128};
  for (auto _ : state) SDL_FreeSurface(RasteriseSvg(walker));
}
BENCHMARK(BM_RasteriseWalkerFrameSvg)->Unit(benchmark::kMicrosecond);

void BM_DecodeWalkerFrameBakedPng(benchmark::State& state) {
  SDL_Surface* s = RasteriseSvg({Read(Atlas("chara_5_left_2")), 128, 128});
  std::vector<char> png(1 << 20);
  SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
  IMG_SavePNG_RW(s, out, 0);
  png.resize(static_cast<size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(s);
  state.counters["png_bytes"] = static_cast<double>(png.size());
  for (auto _ : state) {
    SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_FreeSurface(IMG_LoadPNG_RW(rw));
    SDL_RWclose(rw);
  }
}
BENCHMARK(BM_DecodeWalkerFrameBakedPng)->Unit(benchmark::kMicrosecond);

void BM_RasteriseStoreFirstFrameSvg(benchmark::State& state) {
  const std::vector<Picture> set = StoreSet(false);
  state.counters["pictures"] = static_cast<double>(set.size());
  for (auto _ : state)
    for (const Picture& p : set) SDL_FreeSurface(RasteriseSvg(p));
}
BENCHMARK(BM_RasteriseStoreFirstFrameSvg)->Unit(benchmark::kMillisecond);

void BM_RasteriseStoreWalkCyclesSvg(benchmark::State& state) {
  const std::vector<Picture> set = StoreSet(true);
  state.counters["pictures"] = static_cast<double>(set.size());
  for (auto _ : state)
    for (const Picture& p : set) SDL_FreeSurface(RasteriseSvg(p));
}
BENCHMARK(BM_RasteriseStoreWalkCyclesSvg)->Unit(benchmark::kMillisecond);

// What "SVG at load" costs before the first frame: the atlas index sizes every picture it lists.
void BM_LoadMainAtlasIndex(benchmark::State& state) {
  engine::testing::TestRuntime runtime;
  for (auto _ : state) {
    engine::Assets().SetRoot(engine::AssetSystem::DefaultRoot());  // a cold cache each time
    auto atlas = engine::Assets().LoadAtlas("Images/Atlases/MainAtlas.spriteatlas");
    benchmark::DoNotOptimize(atlas);
    state.counters["sprites"] = static_cast<double>(atlas->spriteCount());
  }
}
BENCHMARK(BM_LoadMainAtlasIndex)->Unit(benchmark::kMillisecond);

// Every picture of the game rasterised once at its game size and kept, as the drawer's cache
// would hold them after visiting every screen: the pixels held and the process's peak memory.
// With `oneOfEachFamily`, only the first picture of each family (names alike but for their numbers).
void HoldPictures(benchmark::State& state, bool oneOfEachFamily) {
  std::vector<std::filesystem::path> files;
  std::set<std::string> families;
  for (const char* folder : {"Images/Atlases/MainAtlas", "Images/Raw"})
    for (const auto& entry : std::filesystem::directory_iterator(engine::AssetSystem::DefaultRoot() / folder)) {
      if (entry.path().extension() != ".svg") continue;
      std::string family;
      for (char c : entry.path().stem().string())
        if (!std::isdigit(static_cast<unsigned char>(c))) family += c;
        else if (family.empty() || family.back() != '#') family += '#';
      if (!oneOfEachFamily || families.insert(family).second) files.push_back(entry.path());
    }
  std::sort(files.begin(), files.end());
  for (auto _ : state) {
    std::vector<SDL_Surface*> held;
    double bytes = 0;
    for (const auto& file : files) {
      SDL_Surface* s = IMG_Load(file.string().c_str());  // an SVG at its own size
      if (!s) throw std::runtime_error(SDL_GetError());
      bytes += static_cast<double>(s->pitch) * s->h;
      held.push_back(s);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["pictures"] = static_cast<double>(held.size());
    state.counters["held_MB"] = bytes / (1024 * 1024);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    for (SDL_Surface* s : held) SDL_FreeSurface(s);
  }
}
void BM_EveryPictureOnceAtGameSize(benchmark::State& state) { HoldPictures(state, false); }
BENCHMARK(BM_EveryPictureOnceAtGameSize)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_OnePictureOfEachFamilyAtGameSize(benchmark::State& state) { HoldPictures(state, true); }
BENCHMARK(BM_OnePictureOfEachFamilyAtGameSize)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
