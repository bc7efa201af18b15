#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown for an address the asset system refuses, a missing asset, or malformed content.
class AssetError : public std::runtime_error {
 public:
  explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
