#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Material;

// The shader looks a material can ask for, drawn as extra silhouettes of the picture's own quads:
//  - "_Glow" (0..1): a soft light around the picture, behind it;
//  - "OUTBASE_ON": an outline behind it in "_OutlineColor" (gold by default), thickened by
//    "_OutlineDistortAmount" and made to ripple by "_OutlineDistortTexYSpeed";
//  - "_HitEffectBlend": a flash towards white over it (0.05 and above is white);
//  - "_Brightness" (0..1): a lightening towards white over it.
// Pictures whose material asks for none are left alone.
class MaterialLooks {
 public:
  static constexpr std::string_view Glow = "_Glow";
  static constexpr std::string_view OutlineKeyword = "OUTBASE_ON";
  static constexpr std::string_view OutlineColor = "_OutlineColor";
  static constexpr std::string_view OutlineDistortAmount = "_OutlineDistortAmount";
  static constexpr std::string_view OutlineDistortTexYSpeed = "_OutlineDistortTexYSpeed";
  static constexpr std::string_view HitEffectBlend = "_HitEffectBlend";
  static constexpr std::string_view Brightness = "_Brightness";
  // The hit blend that shows as plain white.
  static constexpr float FullHitBlend = 0.05f;
  static constexpr float OutlineWidth = 3.0f;

  // Adds the looks of `material` around the commands list.commands[first..]; `time` (seconds)
  // moves the outline's ripple.
  static void Apply(DrawList& list, size_t first, const Material& material, double time);

 private:
  static thread_local std::vector<DrawCommand> _scratch;
};

}  // namespace engine
