#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/TimeSpan.h"
#include "harness/EngineFixture.h"

namespace play {

// Something on screen a finger can press: the object that takes the press there (a button, a
// table, a coin), where it is, and what it says.
struct Target {
    engine::GameObject* object = nullptr;
    engine::Vector2 screen{};
    std::string name;   // the object's name
    std::string label;  // the first text shown on or in it, "" when none
    bool world = false; // a thing in the store or the field rather than a UI element
};

// What a player sees at one moment: the things that take a tap where they are shown (topmost
// at their own centre), and every text shown.
class ScreenView {
public:
    static ScreenView Read();

    const std::vector<Target>& targets() const { return _targets; }
    const std::vector<std::string>& texts() const { return _texts; }

    // The first target whose name (or an ancestor's, up to `depth` levels) is `name`.
    const Target* Named(std::string_view name, int depth = 2) const;
    // The first target whose name contains `part`.
    const Target* NameContains(std::string_view part) const;
    // The first target whose label is exactly `text`.
    const Target* Labelled(std::string_view text) const;
    bool Shows(std::string_view text) const;
    bool ShowsContaining(std::string_view part) const;
    // Where the shown things called `name` are (coins on the floor, pick-ups): seen, not tapped.
    static std::vector<engine::Vector2> Seen(std::string_view name);
    // The same for things of one kind (their tag), whatever each is called.
    static std::vector<engine::Vector2> SeenTagged(std::string_view tag);
    static std::vector<engine::Vector2> SeenWhere(const std::function<bool(const engine::GameObject&)>& is);
    // The targets and texts, one per line, for a failure message.
    std::string Describe() const;

private:
    std::vector<Target> _targets;
    std::vector<std::string> _texts;
};

// A player, headless: it boots the game as the binary does, on a fake clock and seeded random
// streams, and plays through pointer events and typed text only. Every step ends with the
// invariant checks; the first violation, or a goal not reached within its frame budget, stops
// the run with the step it happened at.
class PlayerBot {
public:
    explicit PlayerBot(std::unique_ptr<engine::testing::TestRuntime> runtime = nullptr);
    ~PlayerBot();

    engine::testing::TestRuntime& runtime() { return *_rt; }

    // The binary's start-up on this runtime's data folder, from the splash.
    void Launch();
    // Ends this run (as the app being closed: it pauses first, so the game saves) and starts a
    // new process on the same data folder, `away` later on the clock.
    // With `wipeData` the data folder is gone at the new start, as after clearing the app's data.
    // `whileClosed` runs on the new process's folder before the game starts (a save brought in
    // from elsewhere); it loads and saves the records itself.
    void Relaunch(engine::TimeSpan away = engine::TimeSpan::Zero(), bool wipeData = false,
                  const std::function<void()>& whileClosed = {});
    // Leaves the app for `away` of real time and comes back.
    void LeaveFor(engine::TimeSpan away);

    // One frame of the fixed step.
    void Step(int frames = 1);
    void Tap(const Target& target);
    void Tap(engine::Vector2 screen);
    // Down, held for `seconds`, up.
    void Hold(const Target& target, double seconds);
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 12);
    void Type(std::string_view text);
    // One stroke through `points` in order, the finger down all the way, `framesPerPoint` frames
    // from one to the next.
    void Stroke(const std::vector<engine::Vector2>& points, int framesPerPoint = 2);

    ScreenView Look() const { return ScreenView::Read(); }
    // The name of what a press at `screen` would go to; "" for nothing.
    std::string ReceiverAt(engine::Vector2 screen) const;
    std::string SceneName() const;
    bool SceneShown(std::string_view scene) const;

    // Steps until `reached` holds, for at most `maxFrames`; on a miss records the failure under
    // `goal` and answers false.
    bool WaitFor(const std::string& goal, const std::function<bool()>& reached, int maxFrames = 1200);
    // Taps the target `find` picks each time one is shown, until `done` holds.
    bool TapUntil(const std::string& goal, const std::function<const Target*(const ScreenView&)>& find,
                  const std::function<bool()>& done, int maxFrames = 3600, int framesBetweenTaps = 6);
    // Plays through whatever talk event or tutorial is on screen: reads the messages by tapping
    // them on, answers each choice with its first option, types a name where one is asked.
    bool PlayThroughEvent(const std::string& goal, int maxFrames = 20000);
    bool EventShown() const;

    // Writes what the screen shows now as a PNG (the desktop front end, offscreen, for that one
    // frame only: the run itself stays headless). False with the reason in `error`.
    bool Screenshot(const std::filesystem::path& png, std::string* error = nullptr);

    // Where the run stopped, and why; empty while it goes on.
    const std::string& failure() const { return _failure; }
    bool ok() const { return _failure.empty(); }
    // The step now being played, for the failure message and the timeline.
    void BeginStep(std::string step);
    const std::string& step() const { return _step; }
    double gameMinutes() const;

    // The checks run after every step; a violation becomes the failure.
    void CheckInvariants();

    // ---- Town, letters, menu and transfer: each plays one errand through the screens ----
    // Taps the tab bar's `tab` until `scene` is shown, playing through any guide page on the way.
    bool GoTo(const std::string& tab, const std::string& scene);
    // Whatever dialog, guide page or tutorial stands in the way is answered with its first or
    // OK button; true when something was answered.
    bool Dismiss();
    // One crafting job in the town: the shop's button on the map, its first event, the first
    // product its list offers, the taps on the work, then away for `away` on the clock, back to
    // the shop and the product received. Ends on the map with the shop screen closed.
    bool CraftInTownShop(const std::string& shopButton, engine::TimeSpan away);
    // The post box, the first letter in it, and its item choice: each item tapped once to read
    // its name, the one the letter asks for (its coloured words), when held, given by a second
    // tap, the dialogs after it answered. True when given; false with `wish` set to the asked
    // item's name when none is held (the windows closed again, the run going on).
    bool AnswerFirstLetter(std::string& wish);
    // The menu's letter records: the list (its texts returned through `shown`), the first record
    // opened, turned to its thanks and closed again, back on the menu.
    bool ReadLetterRecords(std::vector<std::string>& shown);
    // The menu's settings: the music slider dragged to its left end and vibration switched off,
    // the window closed.
    bool MuteMusicAndVibration();
    // The menu's transfer window (support, data transfer): an upload, waited for over the
    // network; the pass code its message shows comes back through `code`. Back on the menu.
    bool UploadForTransfer(std::string& code);
    // Launches after this one use the backend at `origin` (as the binary's service settings
    // file does); empty for the content's own settings.
    void UseBackend(const std::string& origin);
    // Keeps the store selling until `done` holds, for at most `maxMinutes` of game time: guide
    // pages and dialogs answered, the rank-up pressed when shown, an empty table filled with the
    // first item its picker offers, passers-by called in, coins swept.
    bool SellUntil(const std::string& goal, const std::function<bool()>& done, double maxMinutes);
    // The texts shown inside the shown object called `name`, in tree order.
    std::vector<std::string> TextsIn(std::string_view name) const;
    // Steps with real time passing too, for answers that come over the loopback network.
    bool WaitForNetwork(const std::string& goal, const std::function<bool()>& reached, double seconds = 20);

private:
    void Fail(const std::string& why);
    // Money banked and money earned but not yet picked up.
    std::int64_t HeldMoney() const;

    std::unique_ptr<engine::testing::TestRuntime> _rt;
    std::string _step = "start";
    std::string _failure;
    double _gameSeconds = 0;
    bool _launched = false;
    std::string _servicesFile;
    std::optional<std::int64_t> _heldBeforePause;
};

} // namespace play
