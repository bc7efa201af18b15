#pragma once
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// Bad input the UI copes with on its own (a tag shown as text, a slider with an empty range, text
// with malformed UTF-8) is told once per subject, on stderr, so a screen that redraws every frame
// does not flood the log. The messages stay readable for tests.
class UiDiagnostics : public EngineService {
 public:
  // Writes `message` unless `key` was warned about before in this run. Without a running engine
  // it writes every time.
  static void WarnOnce(std::string_view key, std::string_view message);

  const std::vector<std::string>& messages() const { return _messages; }

 private:
  std::unordered_set<std::string> _keys;
  std::vector<std::string> _messages;
};

}  // namespace engine
