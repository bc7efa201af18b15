#pragma once

namespace app {

// "TownDemo": the town at the top store rank with a job running in one shop and done in another,
// then, at fixed frames, the shop screen, the product list with the detail window, the making
// window running and with its result, the recipe list, each reached by taps, and last the
// receive window with products drawn by points.
class TownDemoScene {
 public:
  static constexpr const char* Name = "TownDemo";
  // Frames at which each screen is fully shown.
  static constexpr int TownFrame = 50;
  static constexpr int ShopFrame = 110;
  static constexpr int DetailFrame = 220;
  static constexpr int MakingFrame = 300;
  static constexpr int ResultFrame = 420;
  static constexpr int RecipesFrame = 500;
  // Products drawn from 60 material points of the shop shown, in the receive window.
  static constexpr int ReceiveFrame = 580;
  static void Register();
};

}  // namespace app
