#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace engine::testing {

// A fresh runtime for one test: its own engine, a fake clock, a temporary data folder, the source
// tree's content, a reset global random generator, and errors captured instead of printed.
class TestRuntime {
 public:
  // With `deviceFakes`, recording stand-ins replace the desktop's URL opener, haptics, analytics,
  // store pages, notifications and audio, so no test reaches the machine's desktop.
  explicit TestRuntime(bool deviceFakes = true);
  ~TestRuntime();

  Engine& engine() { return *_engine; }
  FakeClock& clock() { return *_clock; }
  const std::filesystem::path& dataDir() const { return _dataDir; }

  // Steps `frames` frames of `dt` seconds; the fake clock moves with them.
  void Step(int frames = 1, double dt = 1.0 / 60.0);
  // Steps until `pred` holds or `maxFrames` pass; true when it held.
  template <class Pred>
  bool StepUntil(Pred pred, int maxFrames = 10000, double dt = 1.0 / 60.0) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      Step(1, dt);
    }
    return pred();
  }

  // Messages of exceptions that reached the error hook, in order; cleared by TakeErrors.
  const std::vector<std::string>& errors() const { return _errors; }
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

 private:
  std::shared_ptr<FakeClock> _clock;
  std::unique_ptr<Engine> _engine;
  std::filesystem::path _dataDir;
  std::vector<std::string> _errors;
};

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override { rt = std::make_unique<TestRuntime>(UseDeviceFakes()); }
  virtual bool UseDeviceFakes() const { return true; }
  void TearDown() override { rt.reset(); }
  void Step(int frames = 1, double dt = 1.0 / 60.0) { rt->Step(frames, dt); }
  Engine& engine() { return rt->engine(); }
  FakeClock& clock() { return rt->clock(); }

  std::unique_ptr<TestRuntime> rt;
};

}  // namespace engine::testing
