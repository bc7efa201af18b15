#pragma once

namespace app {

// "ArtSheet": the game's pictures at their game size on the store's wall and floor, one family
// after another, for review. A page shows for 60 frames; pages run
// in the order of ArtSheetScene::Pages and start again after the last.
class ArtSheetScene {
 public:
  static constexpr const char* Name = "ArtSheet";
  static constexpr int FramesPerPage = 60;
  static void Register();
};

}  // namespace app
