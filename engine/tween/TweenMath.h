/*
 * Adds, subtracts and interpolates tween values, choosing the formula at compile time from the
 * value type. By default a value tween gets its change from Sub at startup, then passes it to Lerp
 * on each render.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "engine/core/Math.h"

namespace engine::detail {

// The arithmetic a value tween needs, for every value type it supports.
struct TweenMath {
  // Exact types only: a getter returning short fails the static_assert in Tweens::To.
  template <class T>
  static constexpr bool Supports = std::is_same_v<T, float> || std::is_same_v<T, double> ||
                                   std::is_same_v<T, int> || std::is_same_v<T, int64_t> ||
                                   std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                                   std::is_same_v<T, Color>;

  template <class T>
  static T Add(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, Color>) return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
    else return a + b;
  }
  template <class T>
  static T Sub(const T& a, const T& b) {
    // A channel of the difference is negative when that channel falls from start to end.
    if constexpr (std::is_same_v<T, Color>) return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
    else return a - b;
  }
  // start + change x t. Whole numbers round to the nearest (halves to even).
  template <class T>
  static T Lerp(const T& start, const T& change, float t) {
    if constexpr (std::is_integral_v<T>) {
      // Computed in double because float holds every whole number only up to 2^24; start 0, change
      // 5 at t 0.5 gives 2.5, stored as 2.
      return static_cast<T>(std::nearbyint(static_cast<double>(start) + static_cast<double>(change) * t));
    } else if constexpr (std::is_same_v<T, Color>) {
      return {start.r + change.r * t, start.g + change.g * t, start.b + change.b * t, start.a + change.a * t};
    } else if constexpr (std::is_same_v<T, double>) {
      return start + change * static_cast<double>(t);
    } else {
      return start + change * t;
    }
  }
  static Vector3 Round(Vector3 v) { return {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)}; }
};

}  // namespace engine::detail
