#pragma once

namespace engine {

// The value of a stream that only says "it happened" (a click, a frame).
struct Unit {
  bool operator==(const Unit&) const = default;
};

}  // namespace engine
