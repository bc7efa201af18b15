#pragma once
#include <stdexcept>
#include <string>

namespace engine::sdl {

// The front end could not start (no video device, no renderer, no usable font...). The message
// says what to do about it.
class SdlError : public std::runtime_error {
 public:
  explicit SdlError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine::sdl
