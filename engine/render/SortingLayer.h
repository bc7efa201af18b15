#pragma once
#include <optional>
#include <string_view>

namespace engine {

// World renderers draw layer by layer in this order, then by sorting order within a layer.
enum class SortingLayer { BG = 0, Default = 1, UI = 2, PopUp = 3, FadeScreen = 4 };

constexpr std::string_view SortingLayerName(SortingLayer layer) {
  switch (layer) {
    case SortingLayer::BG: return "BG";
    case SortingLayer::Default: return "Default";
    case SortingLayer::UI: return "UI";
    case SortingLayer::PopUp: return "PopUp";
    case SortingLayer::FadeScreen: return "FadeScreen";
  }
  return "Default";
}

constexpr std::optional<SortingLayer> SortingLayerFromName(std::string_view name) {
  for (int i = 0; i <= static_cast<int>(SortingLayer::FadeScreen); ++i)
    if (SortingLayerName(static_cast<SortingLayer>(i)) == name) return static_cast<SortingLayer>(i);
  return std::nullopt;
}

}  // namespace engine
