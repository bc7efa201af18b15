#pragma once

namespace app {

// "StoryTextDemo": the page reader, which nothing in the game opens yet, reading the ending's
// messages as pages (the speakers' pictures fading in with them) under a driver that taps like a
// reader: it speeds up every other page, turns each finished page after a moment, and the reading
// ends with the fade to black. Frames are fixed, so a screenshot at a given frame always shows the
// same moment.
class StoryTextDemoScene {
 public:
  static constexpr const char* Name = "StoryTextDemo";
  static void Register();
};

}  // namespace app
