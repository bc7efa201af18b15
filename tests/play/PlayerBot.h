#pragma once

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
    void Relaunch(engine::TimeSpan away = engine::TimeSpan::Zero(), bool wipeData = false);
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

private:
    void Fail(const std::string& why);

    std::unique_ptr<engine::testing::TestRuntime> _rt;
    std::string _step = "start";
    std::string _failure;
    double _gameSeconds = 0;
    bool _launched = false;
};

} // namespace play
