#pragma once

namespace app {

// "TalkEventDemo": "story_1" played over a stand-in shop screen by a driver that taps like a
// player: it taps each message once it has waited a moment, takes the first answer of each
// choice and types the right word into each input; then the log window lists the event's
// messages. Frames are fixed, so a screenshot at a given
// frame always shows the same moment.
class TalkEventDemoScene {
 public:
  static constexpr const char* Name = "TalkEventDemo";
  static void Register();
};

}  // namespace app
