#pragma once

namespace app {

// "UiGallery": every UI widget in use on one screen (rich and typewriter text in Japanese and
// English, fills, a slider, a text field, a masked scrolling list, a faded group), for looking
// at the front end and for the screenshot check. A row of swatches at the bottom has colours
// that never change (see Swatch below): on the 405 x 720 window their centres are the pixels
// (51, 697) red, (152, 697) green, (253, 697) blue and (354, 697) mid grey.
class UiGalleryScene {
 public:
  static constexpr const char* Name = "UiGallery";
  static void Register();
};

}  // namespace app
