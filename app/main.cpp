#include <cstdio>
#include <exception>
#include <memory>

#include "app/AppOptions.h"
#include "app/AppScenes.h"
#include "data/rules/Random.h"
#include "engine/core/GlobalRandom.h"
#include "engine/assets/AssetSystem.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/BackButton.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/audio/SdlMixerBackend.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/InlineSprites.h"
#include "foundation/AppEntryPoint.h"
#include "foundation/SaveLanguageSettings.h"
#include "foundation/SpriteManager.h"
#include "services/settings/ServiceSettings.h"

namespace {

void ConfigureFolders(const app::AppOptions& options) {
  if (options.dataDir) engine::DataFolder::SetOverride(*options.dataDir);
  engine::Assets().SetRoot(options.assets ? *options.assets : engine::AssetSystem::DefaultRoot());
  Korvane::Marquet::Settings::ServiceSettings::SetOverrideFile(options.serviceSettings);
  Korvane::Marquet::Settings::ServiceSettings::ApplyStorePages();
}

engine::sdl::SdlApp::Options FrontEndOptions(const app::AppOptions& options) {
  engine::sdl::SdlApp::Options o;
  o.offscreen = options.frames.has_value();  // a counted run is a headless one
  return o;
}

// A window plays sound; a headless run stays silent (the recording back end). The device opens
// in the background, so the first frame does not wait for it.
void StartAudio(engine::Engine& engine, const engine::sdl::SdlApp& frontEnd) {
  using engine::sdl::SdlMixerBackend;
  if (!frontEnd.offscreen())
    engine.SetService<engine::IAudioBackend>(std::make_unique<SdlMixerBackend>(SdlMixerBackend::Opening::InBackground));
}

// The three chance streams take seed, seed + 1 and seed + 2, as they would from the clock.
void Seed(int32_t seed) {
  using Korvane::Scripts::Scenes::Common::Random;
  Random::ResetCategoryState(Random::Category::Common, seed);
  const auto plus = [seed](uint32_t n) { return static_cast<int32_t>(static_cast<uint32_t>(seed) + n); };
  Random::ResetCategoryState(Random::Category::Effect, plus(1));
  Random::ResetCategoryState(Random::Category::Action, plus(2));
  engine::GlobalRng().InitState(seed);
}

int Run(const app::AppOptions& options) {
  engine::Engine engine;
  ConfigureFolders(options);
  if (options.seed) Seed(*options.seed);
  // The save is loaded (or made) and the frame rate set before the first scene.
  Korvane::Scripts::Scenes::AppEntryPoint::Entry();
  // The main scene's language switcher follows the saved setting.
  engine.SetService<Korvane::Marquet::ILanguageSettings>(std::make_unique<Korvane::Marquet::SaveLanguageSettings>());
  // <sprite> tags in labels show pictures of the main atlas.
  engine::InlineSprites::Current().SetResolver(&Korvane::Scripts::Utility::SpriteManager::GetAtlasSprite);
  app::RegisterAppScenes();
  if (!engine.scenes().IsRegistered(options.scene)) {
    std::fprintf(stderr, "marquet: no scene named \"%s\"\n", options.scene.c_str());
    return 2;
  }
  engine::sdl::SdlApp frontEnd(engine, FrontEndOptions(options));
  StartAudio(engine, frontEnd);
  // A sound device still opening when the run ends is waited for before SDL shuts down.
  struct AudioSettlesFirst {
    engine::Engine& engine;
    ~AudioSettlesFirst() {
      if (auto* mixer = dynamic_cast<engine::sdl::SdlMixerBackend*>(engine.TryService<engine::IAudioBackend>()))
        mixer->WaitForDevice();
    }
  } audioSettlesFirst{engine};
  // Until the game handles the back button itself, it leaves the app.
  engine::BackButton::Current().SetLeavesApp(true);
  engine.scenes().LoadSceneAsync(options.scene);
  frontEnd.Run(options.frames.value_or(-1), options.fixedDt);
  if (options.screenshot) {
    std::string error;
    if (!frontEnd.Screenshot(*options.screenshot, &error)) {
      std::fprintf(stderr, "marquet: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const app::AppOptions options = app::AppOptions::Parse(argc, argv);
    if (options.help) {
      std::fputs(app::AppOptions::Usage(), stdout);
      return 0;
    }
    return Run(options);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "marquet: %s\n%s", e.what(), app::AppOptions::Usage());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "marquet: %s\n", e.what());
    return 1;
  }
}
