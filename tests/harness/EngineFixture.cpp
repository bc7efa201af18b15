/*
 * Builds and tears down the engine runtime that a test runs on. The constructor points
 * process-wide state, namely the data folder override, the asset root and the global random
 * generator, at this runtime, and the destructor takes back only the folder override. Step moves
 * the fake clock and the engine together, so game time depends on frames and not on the machine.
 */
#include "harness/EngineFixture.h"

#include <atomic>
#include <system_error>
#include <unistd.h>

#include "engine/assets/AssetSystem.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/device/RecordingAnalytics.h"
#include "engine/device/RecordingHaptics.h"
#include "engine/device/RecordingLocalNotifications.h"
#include "engine/device/RecordingStoreReview.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/core/GlobalRandom.h"
#include "engine/storage/DataFolder.h"

namespace engine::testing {

namespace {
// Rethrowing is the way to look inside an exception_ptr; a null one gives an empty string.
std::string Describe(std::exception_ptr e) {
  try {
    if (e) std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
  return {};
}

// The runtime whose data folder is the current override; an older one dying must not clear it.
const TestRuntime* g_owner = nullptr;

// The process id separates parallel test runs and the counter separates runtimes within one.
// Removing first clears what an earlier process with the same id may have left.
std::filesystem::path MakeTempDir() {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path() /
              ("marquet-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  return base;
}
}  // namespace

TestRuntime::TestRuntime(bool deviceFakes)
    : _clock(std::make_shared<FakeClock>(DateTime(2026, 6, 1, 12, 0, 0))),
      _engine(std::make_unique<Engine>(_clock)),
      _dataDir(MakeTempDir()) {
  _engine->SetErrorHook([this](std::exception_ptr e, std::string_view) { _errors.push_back(Describe(e)); });
  ResetGlobalRng();
  DataFolder::SetOverride(_dataDir);
  g_owner = this;
  Assets().SetRoot(MARQUET_SOURCE_ASSETS);
  if (!deviceFakes) return;
  _engine->SetService<IUrlOpener>(std::make_unique<RecordingUrlOpener>());
  _engine->SetService<IHaptics>(std::make_unique<RecordingHaptics>());
  _engine->SetService<IAnalytics>(std::make_unique<RecordingAnalytics>());
  _engine->SetService<IStoreReview>(std::make_unique<RecordingStoreReview>());
  _engine->SetService<ILocalNotifications>(std::make_unique<RecordingLocalNotifications>());
  _engine->SetService<IAudioBackend>(std::make_unique<RecordingAudioBackend>());
}

TestRuntime::~TestRuntime() {
  // The engine goes first, while the data folder and the error list its hook writes to still
  // exist.
  _engine.reset();
  if (g_owner == this) {
    DataFolder::ClearOverride();
    g_owner = nullptr;
  }
  // The error_code overload does not throw on a failed removal, which would end the process inside
  // a destructor.
  std::error_code ec;
  std::filesystem::remove_all(_dataDir, ec);
}

void TestRuntime::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves first, so code run in this frame already reads the new time.
    _clock->AdvanceSeconds(dt);
    _engine->Step(dt);
  }
}

}  // namespace engine::testing
