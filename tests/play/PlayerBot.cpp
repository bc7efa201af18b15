/*
 * Plays the game as a person would, on a headless test runtime: it reads which objects a press
 * would reach, injects pointer events there and steps frames until a goal is met. ScreenView::Read
 * takes a snapshot of targets and texts, and TapUntil repeats look, tap, step and check on such
 * snapshots. The longer routes for selling, letters, settings, transfer and crafting are chains of
 * those calls. The first failure is kept with the step and screen it happened on, and Step stands
 * still from then on. Launch has to run before the save and screen checks take effect.
 */
#include "play/PlayerBot.h"

#include "play/Strategy.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "app/AppScenes.h"
#include "data/master/MD.h"
#include "data/rules/Energy.h"
#include "data/rules/FeverPoint.h"
#include "data/rules/Money.h"
#include "data/rules/Popularity.h"
#include "data/rules/StoreRank.h"
#include "data/rules/TableLevel.h"
#include "data/save/Save.h"
#include "data/save/SaveDataManager.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/l10n/Localization.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/BackButton.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DefaultTextMetrics.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InlineSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/AppEntryPoint.h"
#include "foundation/SaveLanguageSettings.h"
#include "foundation/SceneLoader.h"
#include "foundation/SpriteManager.h"
#include "foundation/ui/CustomButton.h"
#include "services/settings/ServiceSettings.h"
#include "story/EventScreen.h"
#include "story/player/TalkEventPlayer.h"
#include "story/stage/SelectionScreen.h"
#include "story/stage/TalkWindow.h"
#include "story/stage/TextInputWindow.h"

namespace play {

namespace {

using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Main::SceneLoader;

// One step is a sixtieth of a second of game time, so a budget written as 60 * 30 frames is thirty
// seconds.
constexpr double FrameDt = 1.0 / 60.0;

// A disabled handler does not count, so Receiver climbs past it to the parent, and an object left
// with no enabled handler is no target.
bool TakesPointer(const engine::GameObject& go) {
    for (const auto& c : go.components()) {
        if (!c || !c->enabled()) continue;
        if (dynamic_cast<const engine::IPointerClickHandler*>(c.get()) ||
            dynamic_cast<const engine::IPointerDownHandler*>(c.get()))
            return true;
    }
    return false;
}

// One enabled component that refuses is enough to rule the object out. An object with neither a
// Selectable nor a CustomButton passes.
bool Interactable(const engine::GameObject& go) {
    for (auto* s : go.GetComponents<engine::Selectable>())
        if (s->enabled() && !s->IsInteractable()) return false;
    // A greyed-out button takes the press and does nothing with it.
    for (auto* b : go.GetComponents<Korvane::Scripts::UI::CustomButton>())
        if (b->enabled() && !b->IsEnabled()) return false;
    return true;
}

// The object that would take a press landing on `hit`: the nearest one, from it up, with a
// pointer handler.
engine::GameObject* Receiver(engine::GameObject* hit) {
    // Whether the receiver is greyed out is not asked here: a disabled button still takes the
    // press, so the object behind it is not counted as reachable.
    for (engine::GameObject* go = hit; go; go = go->parent())
        if (TakesPointer(*go)) return go;
    return nullptr;
}

// Gives the point to press, in screen pixels. A UI object yields the middle of two opposite
// corners of its rect; another object yields the middle of the first collider on it or below it,
// and then `world` is true. Without a canvas, or without a collider or main camera, there is no
// point and the caller skips the object.
std::optional<engine::Vector2> ScreenPoint(engine::GameObject& go, bool& world) {
    world = false;
    if (auto* rect = go.GetComponent<engine::RectTransform>()) {
        engine::Canvas* canvas = engine::Canvas::FindFor(&go);
        if (!canvas) return std::nullopt;
        const auto corners = rect->GetWorldCorners();
        const engine::Vector3 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2,
                                     (corners[0].z + corners[2].z) / 2};
        return canvas->rootCanvas()->WorldToScreenPoint(centre);
    }
    auto* collider = go.GetComponentInChildren<engine::Collider2D>();
    engine::Camera* camera = engine::Camera::main();
    if (!collider || !camera) return std::nullopt;
    world = true;
    const engine::Rect b = collider->bounds();
    const engine::Vector3 s = camera->WorldToScreenPoint({b.x + b.width / 2, b.y + b.height / 2, 0});
    return engine::Vector2{s.x, s.y};
}

// Becomes the label of a target, so a button whose caption sits on a child object is still known
// by its text. Disabled and empty labels are passed over.
std::string FirstText(const engine::GameObject& go) {
    for (auto* label : go.GetComponentsInChildren<engine::Label>())
        if (label->enabled() && !label->text().empty()) return label->text();
    return {};
}

// Visits a parent before its children. An inactive object ends the descent, so nothing below it is
// visited, whatever the children's own state.
template <class Visit>
void Walk(engine::GameObject& go, Visit& visit) {
    if (!go.activeInHierarchy()) return;
    visit(go);
    for (const auto& child : go.children()) Walk(*child, visit);
}

// The scene that outlives scene changes is added to the loaded ones, so windows and players kept
// there are seen too. Its objects come last, which matters to lookups that return the first match.
template <class Visit>
void WalkAll(Visit&& visit) {
    auto& scenes = engine::Engine::Current().scenes();
    std::vector<engine::Scene*> all = scenes.loadedScenes();
    if (auto* keep = scenes.dontDestroyOnLoadScene()) all.push_back(keep);
    for (engine::Scene* scene : all)
        for (engine::GameObject* root : scene->GetRootGameObjects()) Walk(*root, visit);
}

bool OnScreen(engine::Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(engine::Screen::width()) &&
           p.y <= static_cast<float>(engine::Screen::height());
}

} // namespace

// Works in two passes: the walk collects whatever could take a press, then a raycast at each
// candidate's point decides which of them would really get it. Texts are gathered from every
// active object, whether or not it is on screen or can be pressed.
ScreenView ScreenView::Read() {
    ScreenView view;
    // Points are worked out from rect corners, so pending layout changes have to be applied before
    // the corners are read.
    engine::Canvas::ForceUpdateCanvases();
    auto& events = engine::EventSystem::Current();
    std::vector<engine::GameObject*> candidates;
    WalkAll([&](engine::GameObject& go) {
        if (TakesPointer(go) && Interactable(go)) candidates.push_back(&go);
        for (auto* label : go.GetComponents<engine::Label>())
            if (label->enabled() && !label->text().empty()) view._texts.push_back(label->text());
    });
    for (engine::GameObject* go : candidates) {
        bool world = false;
        const auto at = ScreenPoint(*go, world);
        if (!at || !OnScreen(*at)) continue;
        const auto hits = events.RaycastAll(*at);
        // The front hit must lead to this very object. A button with a dialog over its centre is
        // dropped, because the front hit then leads to the dialog or to nothing. Absence from the
        // targets can therefore mean covered as well as gone.
        if (hits.empty() || Receiver(hits.front().gameObject) != go) continue;
        view._targets.push_back({go, *at, go->name(), FirstText(*go), world});
    }
    return view;
}

// Matches the target itself or one of its parents up to `depth` levels above: 0 tests the object
// alone, 2 also its parent and grandparent. This finds a cell by its own name when the part that
// takes the press is nested in it. The result points into this view, so the view must outlive it.
// Names are read from the live objects at the time of the call.
const Target* ScreenView::Named(std::string_view name, int depth) const {
    for (const auto& t : _targets) {
        int d = 0;
        for (engine::GameObject* go = t.object; go && d <= depth; go = go->parent(), ++d)
            if (go->name() == name) return &t;
    }
    return nullptr;
}

const Target* ScreenView::NameContains(std::string_view part) const {
    for (const auto& t : _targets)
        if (t.name.find(part) != std::string::npos) return &t;
    return nullptr;
}

// Compares with the first text of the target as a whole, so a button with two captions is found by
// the first one alone.
const Target* ScreenView::Labelled(std::string_view text) const {
    for (const auto& t : _targets)
        if (t.label == text) return &t;
    return nullptr;
}

// The whole text of a label must be equal, markup included; ShowsContaining is the one for a part
// of it.
bool ScreenView::Shows(std::string_view text) const {
    return std::find(_texts.begin(), _texts.end(), text) != _texts.end();
}

bool ScreenView::ShowsContaining(std::string_view part) const {
    return std::any_of(_texts.begin(), _texts.end(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
}

std::vector<engine::Vector2> ScreenView::Seen(std::string_view name) {
    return SeenWhere([&](const engine::GameObject& go) { return go.name() == name; });
}

std::vector<engine::Vector2> ScreenView::SeenTagged(std::string_view tag) {
    return SeenWhere([&](const engine::GameObject& go) { return go.CompareTag(tag); });
}

// Finds world objects by their sprite, with no raycast, so one hidden behind a window is still
// reported. The point is that of the object's transform, even when the sprite sits on a child.
// Without a main camera the result is empty.
std::vector<engine::Vector2> ScreenView::SeenWhere(const std::function<bool(const engine::GameObject&)>& is) {
    std::vector<engine::Vector2> out;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return out;
    WalkAll([&](engine::GameObject& go) {
        if (!is(go)) return;
        auto* sprite = go.GetComponentInChildren<engine::SpriteRenderer>();
        if (!sprite || !sprite->enabled()) return;
        const engine::Vector3 s = camera->WorldToScreenPoint(go.transform()->position());
        if (OnScreen({s.x, s.y})) out.push_back({s.x, s.y});
    });
    return out;
}

// Feeds the failure message. Positions are cut to whole pixels and texts to 60 bytes to keep the
// list readable.
std::string ScreenView::Describe() const {
    std::string out;
    for (const auto& t : _targets)
        out += "  [" + t.name + (t.label.empty() ? "" : " \"" + t.label + "\"") + "] at " +
               std::to_string(static_cast<int>(t.screen.x)) + "," + std::to_string(static_cast<int>(t.screen.y)) + "\n";
    for (const auto& text : _texts) out += "  \"" + text.substr(0, 60) + "\"\n";
    return out;
}

// A null runtime is replaced by a fresh one, so `_rt` is set from here on. The game itself starts
// with Launch.
PlayerBot::PlayerBot(std::unique_ptr<engine::testing::TestRuntime> runtime)
    : _rt(runtime ? std::move(runtime) : std::make_unique<engine::testing::TestRuntime>()) {}

// The override of the service settings is static and would outlast the bot, so it is cleared
// together with its temporary file.
PlayerBot::~PlayerBot() { UseBackend({}); }

// Relaunch calls this again for its new runtime, so what is set up here is set up for each engine
// in turn. The first scene is merely requested: frames must be stepped before it shows.
void PlayerBot::Launch() {
    // As main() does, in its order.
    Korvane::Scripts::Scenes::AppEntryPoint::Entry();
    _rt->engine().SetService<Korvane::Marquet::ILanguageSettings>(std::make_unique<Korvane::Marquet::SaveLanguageSettings>());
    engine::InlineSprites::Current().SetResolver(&Korvane::Scripts::Utility::SpriteManager::GetAtlasSprite);
    app::RegisterAppScenes();
    engine::BackButton::Current().SetLeavesApp(true);
    _rt->engine().scenes().LoadSceneAsync("SplashScene");
    _launched = true;
}

// Banked money plus sales waiting to be picked up. Picking up leaves the sum as it was: 100 banked
// and 40 waiting make 140, and so do 140 and 0. The first part is widened before the addition, so
// the sum cannot overflow an int.
std::int64_t PlayerBot::HeldMoney() const {
    return static_cast<std::int64_t>(Save::Store().GetMoney().IntValue()) +
           Save::SalesHolder().GetCollectableMoneyAmount().IntValue();
}

// Closes the app and starts it again `away` later. The data folder is carried over through a
// temporary copy, or left behind when `wipeData` is set. `whileClosed` runs when the data is in
// place but the game has not started.
void PlayerBot::Relaunch(engine::TimeSpan away, bool wipeData, const std::function<void()>& whileClosed) {
    namespace fs = std::filesystem;
    // With the current name passed in, SceneShown comes down to whether a scene switch is under
    // way. A wiped game has no money to compare with, so nothing is noted for it.
    if (!wipeData && SceneShown(SceneName())) _heldBeforePause = HeldMoney();
    _rt->engine().QueueApplicationPause(true);
    // The pause is queued and needs a frame to be delivered. It must run before the copy, so that
    // what the game writes on pausing is in the folder.
    Step();
    // The process id keeps bots in parallel processes apart. A leftover folder under the same name
    // is removed first, so old files cannot mix in.
    const fs::path keep = fs::temp_directory_path() / ("marquet-bot-" + std::to_string(::getpid()));
    fs::remove_all(keep);
    fs::copy(_rt->dataDir(), keep, fs::copy_options::recursive);
    const engine::DateTime now = _rt->clock().UtcNow();
    // The old runtime is destroyed before the new one is built. Assigning alone would construct
    // the new one while the old one still existed.
    _rt.reset();
    _rt = std::make_unique<engine::testing::TestRuntime>();
    // Sets the new clock to the old time plus `away`, whatever it starts at. With the old clock at
    // 10:00, the new one at 8:00 and three hours away, it advances by five hours to 13:00.
    _rt->clock().Advance(now - _rt->clock().UtcNow() + away);
    if (!wipeData) fs::copy(keep, _rt->dataDir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(keep);
    if (whileClosed) {
        // The callback may change the stored data, so the save manager is made anew before Launch
        // uses it.
        whileClosed();
        Korvane::Scripts::SaveData::SaveDataManager::RecreateInstance();
    }
    Launch();
}

// Renders the current state through a temporary offscreen front end. An exception becomes the
// error text and a false result, and does not mark the run as failed.
bool PlayerBot::Screenshot(const std::filesystem::path& png, std::string* error) {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    bool written = false;
    try {
        engine::sdl::SdlApp::Options options;
        options.offscreen = true;
        // Lives inside the try block, so it is gone before the screen size and text metrics are
        // put back below. In the other order its teardown would come after the restore.
        engine::sdl::SdlApp front(_rt->engine(), options);
        written = front.Screenshot(png, error);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
    }
    // Back to the headless screen and text measures the run plays on.
    engine::Screen::SetResolution(width, height);
    _rt->engine().SetService<engine::ITextMetrics>(std::make_unique<engine::DefaultTextMetrics>());
    return written;
}

// Leaves the app in the background without ending it: the clock moves between the two pause
// events, and each event gets a frame to be delivered. The money noted first is compared in
// CheckInvariants, at the end or once a scene switch is over.
void PlayerBot::LeaveFor(engine::TimeSpan away) {
    _heldBeforePause = HeldMoney();
    _rt->engine().QueueApplicationPause(true);
    Step();
    _rt->clock().Advance(away);
    _rt->engine().QueueApplicationPause(false);
    Step();
    CheckInvariants();
}

// Does nothing once a failure is noted. Loops that wait for the game to move must test ok()
// themselves, or they would spin on a frozen game.
void PlayerBot::Step(int frames) {
    for (int i = 0; i < frames && ok(); ++i) {
        _rt->Step(1, FrameDt);
        _gameSeconds += FrameDt;
    }
}

// Press and release fall on separate frames. A tap therefore costs two frames, which TapUntil adds
// to its count.
void PlayerBot::Tap(engine::Vector2 screen) {
    engine::EventSystem::Current().InjectPointer(screen, true);
    Step();
    engine::EventSystem::Current().InjectPointer(screen, false);
    Step();
}

void PlayerBot::Tap(const Target& target) { Tap(target.screen); }

// The time is cut down to whole frames, with a minimum of one: 0.5 s holds for 30 frames, 0.01 s
// for one.
void PlayerBot::Hold(const Target& target, double seconds) {
    engine::EventSystem::Current().InjectPointer(target.screen, true);
    Step(std::max(1, static_cast<int>(seconds / FrameDt)));
    engine::EventSystem::Current().InjectPointer(target.screen, false);
    Step();
}

// Moves in equal parts with the pointer down: 120 pixels over 12 frames is 10 pixels a frame. The
// last part lands on `to` while still pressed, so the release adds no movement of its own. With
// zero frames the pointer is released at `to` without passing between.
void PlayerBot::Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
    auto& events = engine::EventSystem::Current();
    events.InjectPointer(from, true);
    Step();
    for (int i = 1; i <= frames; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(frames);
        events.InjectPointer({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k}, true);
        Step();
    }
    events.InjectPointer(to, false);
    Step();
}

// One press runs through all the points and is released at the last. Three points at four frames
// each take one step for the press, eight for the two segments and one for the release. A single
// point amounts to a tap.
void PlayerBot::Stroke(const std::vector<engine::Vector2>& points, int framesPerPoint) {
    if (points.empty()) return;
    auto& events = engine::EventSystem::Current();
    events.InjectPointer(points.front(), true);
    Step();
    for (size_t i = 1; i < points.size(); ++i) {
        const engine::Vector2 a = points[i - 1], b = points[i];
        for (int f = 1; f <= framesPerPoint; ++f) {
            const float k = static_cast<float>(f) / static_cast<float>(framesPerPoint);
            events.InjectPointer({a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k}, true);
            Step();
        }
    }
    events.InjectPointer(points.back(), false);
    Step();
}

// Takes no target. PlayThroughEvent taps the input field before it calls this.
void PlayerBot::Type(std::string_view text) {
    engine::EventSystem::Current().SubmitText(text);
    Step();
}

// Empty both when nothing is hit and when nothing from the hit object upwards handles a press.
std::string PlayerBot::ReceiverAt(engine::Vector2 screen) const {
    const auto hits = engine::EventSystem::Current().RaycastAll(screen);
    if (hits.empty()) return {};
    engine::GameObject* receiver = Receiver(hits.front().gameObject);
    return receiver ? receiver->name() : std::string();
}

std::string PlayerBot::SceneName() const {
    auto* manager = SceneLoader::CurrentSceneManager();
    return manager ? manager->GetSceneName() : "";
}

// The name alone is not enough, since a switch may still be running while the manager already
// answers to it.
bool PlayerBot::SceneShown(std::string_view scene) const {
    return SceneName() == scene && !SceneLoader::IsSwitching();
}

// Counts stepped frames. The time skipped by LeaveFor and Relaunch moves the clock but not this,
// so it does not use up the limit of SellUntil.
double PlayerBot::gameMinutes() const { return _gameSeconds / 60.0; }

void PlayerBot::BeginStep(std::string step) { _step = std::move(step); }

// Later failures are dropped, so the message describes the screen where things first went wrong.
void PlayerBot::Fail(const std::string& why) {
    if (_failure.empty()) _failure = "at step \"" + _step + "\": " + why + "\nOn screen:\n" + Look().Describe();
}

// The condition is tested before each step and once more after the last, so a goal reached on the
// final frame still counts. Invariants are checked on the first turn and then every 30 frames.
bool PlayerBot::WaitFor(const std::string& goal, const std::function<bool()>& reached, int maxFrames) {
    for (int i = 0; i < maxFrames && ok(); ++i) {
        if (reached()) return true;
        Step();
        if (i % 30 == 0) CheckInvariants();
    }
    if (ok() && reached()) return true;
    Fail("gave up waiting for " + goal + " after " + std::to_string(maxFrames) + " frames (scene \"" + SceneName() +
         "\")");
    return false;
}

// `done` is asked before each tap, so a goal already met costs no input. `find` may return null to
// wait a turn. A turn with a tap counts two frames more than the pause: with a pause of 20 and a
// budget of 600, at most 28 taps fit. The pause must be above zero, or turns without a tap would
// not use up the budget. Frames stepped inside `find` are not counted.
bool PlayerBot::TapUntil(const std::string& goal, const std::function<const Target*(const ScreenView&)>& find,
                         const std::function<bool()>& done, int maxFrames, int framesBetweenTaps) {
    int frames = 0;
    while (ok() && frames < maxFrames) {
        if (done()) return true;
        // Kept in a variable because the target that `find` returns points into it.
        const ScreenView view = Look();
        if (const Target* t = find(view)) {
            Tap(*t);
            frames += 2;
        }
        Step(framesBetweenTaps);
        frames += framesBetweenTaps;
        CheckInvariants();
    }
    if (ok() && done()) return true;
    Fail("gave up on " + goal + " after " + std::to_string(maxFrames) + " frames (scene \"" + SceneName() + "\")");
    return false;
}

// The player object may be there without an event running; it counts once it is active and has
// left the Ready state.
bool PlayerBot::EventShown() const {
    using Korvane::Scripts::Scenes::Common::Event::EventScreen;
    EventScreen* screen = EventScreen::Instance();
    auto* player = screen ? screen->talkEventPlayer() : nullptr;
    return player && player->gameObject()->activeInHierarchy() &&
           player->state() != Korvane::Marquet::TalkEventPlayer::State::Ready;
}

// Answers whatever the event asks, in this order: a choice, a text input, then a message waiting
// for a click. Otherwise it lets one frame pass. With no event running it just checks the
// invariants and returns ok(). More than `maxFrames` counted frames is a failure.
bool PlayerBot::PlayThroughEvent(const std::string& goal, int maxFrames) {
    using Korvane::Scripts::Scenes::Common::Event::EventScreen;
    using Korvane::Scripts::Scenes::Common::Event::SelectionScreen;
    using Korvane::Vellicor::TextInputWindow;
    int frames = 0;
    while (ok() && EventShown()) {
        if (frames > maxFrames) {
            Fail("the event of " + goal + " did not end within " + std::to_string(maxFrames) + " frames");
            return false;
        }
        auto* player = EventScreen::Instance()->talkEventPlayer();
        bool acted = false;
        if (auto* selection = player->gameObject()->GetComponentInChildren<SelectionScreen>()) {
            const auto& buttons = selection->Buttons();
            // The buttons can be present before they have reached full size. The last one has to
            // be at scale 1, with a little room for float rounding, before the first is tapped.
            if (!buttons.empty() && buttons.front() && buttons.back()->transform()->localScale().x >= 0.999f) {
                bool world = false;
                if (auto at = ScreenPoint(*buttons.front()->gameObject(), world)) {
                    Tap(*at);
                    acted = true;
                }
            }
        } else if (auto* input = player->gameObject()->GetComponentInChildren<TextInputWindow>()) {
            bool world = false;
            if (auto at = ScreenPoint(*input->inputField()->gameObject(), world)) {
                Tap(*at);
                // The word the story asks for is the one it shows in its message; a player who
                // got it wrong is asked again, so the first pooled answer is typed.
                const auto words = player->GetPooledCorrectWords();
                Type(words.empty() ? "a" : words.front().first);
                if (auto ok = ScreenPoint(*input->decideButton()->gameObject(), world)) Tap(*ok);
                acted = true;
            }
        } else if (auto* window = player->TalkWindow(); window && window->IsOpened() && window->IsWaitToClick()) {
            bool world = false;
            if (auto at = ScreenPoint(*window->clickArea()->gameObject(), world)) {
                Tap(*at);
                acted = true;
            }
        }
        Step(acted ? 4 : 1);
        // A tap takes two frames by itself, and with the four stepped here that makes six.
        frames += acted ? 6 : 1;
        if (frames % 60 == 0) CheckInvariants();
    }
    CheckInvariants();
    return ok();
}

// Does nothing before Launch or after a failure, so it can be called freely from the loops. It
// covers logged errors, save values, money held across a pause, and the texts and pictures of
// active objects.
void PlayerBot::CheckInvariants() {
    if (!ok() || !_launched) return;
    for (const std::string& e : _rt->errors()) {
        Fail("error logged: " + e);
        return;
    }
    // Records in their ranges.
    {
        namespace Common = Korvane::Scripts::Scenes::Common;
        auto& store = Save::Store();
        // Values are held as long long so that records of different kinds share one table. Both
        // bounds belong to the range.
        struct Range {
            const char* what;
            long long value, low, high;
        };
        const Range ranges[] = {
            {"money", store.GetMoney().IntValue(), 0, Common::Money::MaxValue},
            {"total sales", store.GetTotalSales().IntValue(), 0, Common::Money::MaxValue},
            {"store rank", store.GetRank().IntValue(), 1, Common::StoreRank::MaxValue},
            {"popularity", store.GetPopularity().IntValue(), 0, Common::Popularity::MaxValue},
            {"fever points", store.GetFeverPoint().IntValue(), 0, Common::FeverPoint::MaxValue},
            {"table level", store.GetTableLevel().IntValue(), Common::TableLevel::MinValue, Common::TableLevel::MaxValue},
            {"energy", Save::PlayerEnergy().Get().IntValue(), 0, Common::Energy::MaxValue},
            {"money to pick up", Save::SalesHolder().GetCollectableMoneyAmount().IntValue(), 0, Common::Money::MaxValue},
        };
        for (const Range& r : ranges)
            if (r.value < r.low || r.value > r.high)
                Fail(std::string(r.what) + " " + std::to_string(r.value) + " out of " + std::to_string(r.low) + ".." +
                     std::to_string(r.high));
        auto& items = Save::Items();
        for (const auto& item : Korvane::Scripts::MasterData::MD::Item().GetAllData()) {
            const int stock = items.GetStock(item.Id());
            if (stock < 0 || stock > 999) Fail("item " + std::to_string(item.Id()) + " stock " + std::to_string(stock));
        }
        auto& tables = Save::StoreTables();
        // A table with a count of 0 may carry whatever item id it likes; the id has to be known to
        // the master data when something lies on the table.
        for (int id : tables.GetSellingTableIds()) {
            const auto [itemId, count] = tables.GetItem(id);
            if (count < 0 || count > 999)
                Fail("table " + std::to_string(id) + " holds " + std::to_string(count));
            else if (count > 0 && !Korvane::Scripts::MasterData::MD::Item().ContainsData(itemId))
                Fail("table " + std::to_string(id) + " holds item " + std::to_string(itemId) + ", which storage does not know");
        }
    }
    // What was earned and not yet picked up before a pause is still there, or banked, after it.
    if (_heldBeforePause && !SceneLoader::IsSwitching() && !SceneName().empty() && SceneName() != "SplashScene") {
        // More than before is accepted: 140 held before passes with 160 after and fails with 139.
        if (HeldMoney() < *_heldBeforePause)
            Fail("a pending sale was lost across the pause: " + std::to_string(*_heldBeforePause) + " G held before, " +
                 std::to_string(HeldMoney()) + " G after");
        // Compared once per pause. Kept any longer, ordinary spending would look like a lost sale.
        _heldBeforePause.reset();
    }
    // Every shown text resolved, every shown picture a real one.
    auto& terms = engine::L10n();
    WalkAll([&](engine::GameObject& go) {
        // Stops looking at further objects after the first failure.
        if (!ok()) return;
        for (auto* label : go.GetComponents<engine::Label>()) {
            if (!label->enabled()) continue;
            const std::string& text = label->text();
            if (text.find("NULL") != std::string::npos) Fail("\"" + go.name() + "\" shows \"" + text + "\"");
            else if (!text.empty() && text.find(' ') == std::string::npos && text.find('/') != std::string::npos &&
                     terms.Find(text))
                Fail("\"" + go.name() + "\" shows the raw key \"" + text + "\"");
        }
        // A sprite with an empty path counts as a placeholder. An image with no sprite at all is
        // left alone.
        for (auto* image : go.GetComponents<engine::Image>())
            if (image->enabled() && image->sprite() && image->sprite()->path().empty())
                Fail("\"" + go.name() + "\" shows a placeholder picture \"" + image->sprite()->name() + "\"");
        for (auto* sprite : go.GetComponents<engine::SpriteRenderer>())
            if (sprite->enabled() && sprite->sprite() && sprite->sprite()->path().empty())
                Fail("\"" + go.name() + "\" shows a placeholder picture \"" + sprite->sprite()->name() + "\"");
    });
}

} // namespace play

// ---- Town, letters, menu and transfer ----

namespace play {

// Clears one thing a turn: a running event, or else one confirm button. True means something was
// done and the screen may have changed, so callers look again before they act.
bool PlayerBot::Dismiss() {
    if (EventShown()) {
        PlayThroughEvent("a page on the way");
        return true;
    }
    const ScreenView v = Look();
    for (const char* name : {"OkButton", "ActionButton"}) {
        if (const Target* t = v.Named(name)) {
            Tap(*t);
            Step(20);
            return true;
        }
    }
    return false;
}

// Runs the shop by itself until `done` holds with no event showing. Each turn handles the first
// thing that applies, from what covers the screen down to the tables, and starts over with a fresh
// look. The limit is in game minutes, not real time.
bool PlayerBot::SellUntil(const std::string& goal, const std::function<bool()>& done, double maxMinutes) {
    const double until = gameMinutes() + maxMinutes;
    // A table label made of digits alone, such as "12", is read as a count of goods. An empty
    // label is not, so the table is taken as one to fill.
    auto isCount = [](const std::string& label) {
        return !label.empty() && label.find_first_not_of("0123456789") == std::string::npos;
    };
    bool outOfStock = false;
    while (ok() && gameMinutes() < until) {
        if (done() && !EventShown()) return true;
        if (Dismiss()) continue;
        const ScreenView v = Look();
        // The sort button is the sign that the item picker is open.
        if (v.Named("SortButton")) {
            // The picker: a tap frames the first item, a second puts it out; none left, closed.
            if (const Target* item = v.Named("Button1")) {
                Tap(*item);
                Step(8);
                // Looks again after the first tap, so that the second goes to where the item is
                // now.
                const ScreenView framed = Look();
                if (const Target* again = framed.Named("Button1")) Tap(*again);
            } else if (const Target* close = v.Named("CloseButton")) {
                Tap(*close);
                // Stays set for the rest of this call: tables are no longer opened, while coins
                // are still swept. Otherwise the bot would open and close an empty picker until
                // the time ran out.
                outOfStock = true;
            }
            Step(20);
            continue;
        }
        if (const Target* t = v.Named("RankUpButton")) {
            Tap(*t);
            Step(30);
            continue;
        }
        const Target* empty = nullptr;
        // The name has to begin with ItemTable. With several tables to fill, the last one found is
        // taken.
        for (const Target& t : v.targets())
            if (t.name.rfind("ItemTable", 0) == 0 && !isCount(t.label)) empty = &t;
        if (empty && !outOfStock) {
            Tap(*empty);
            Step(20);
            continue;
        }
        if (const Target* t = v.Named("Touch")) Tap(*t);
        strategy::SweepCoins(*this);
        Step(30);
        CheckInvariants();
    }
    if (ok() && done()) return true;
    Fail("gave up on " + goal + " after " + std::to_string(static_cast<int>(maxMinutes)) + " game minutes (scene \"" +
         SceneName() + "\")");
    return false;
}

// Reads labels under every active object of that name, whether or not they can be pressed. Labels
// switched off through a parent are left out.
std::vector<std::string> PlayerBot::TextsIn(std::string_view name) const {
    std::vector<std::string> out;
    WalkAll([&](engine::GameObject& go) {
        if (go.name() != name) return;
        for (auto* label : go.GetComponentsInChildren<engine::Label>())
            if (label->enabled() && label->gameObject()->activeInHierarchy() && !label->text().empty())
                out.push_back(label->text());
    });
    return out;
}

// Returns true when the item was given and the thanks read. If the wished item is not in stock,
// the windows are closed and the result is false with no failure noted, so ok() tells that case
// from a real one. `wish` stays filled in then.
bool PlayerBot::AnswerFirstLetter(std::string& wish) {
    BeginStep("the post box");
    if (!TapUntil("the letter list", [&](const ScreenView& v) -> const Target* {
        // After Dismiss has acted, the view in hand is out of date, so this turn ends without a
        // tap.
        if (Dismiss()) return nullptr;
        return v.Named("LetterPostButton", 2);
    }, [&] { return Look().Named("LetterListCell", 2) != nullptr && !EventShown(); }, 60 * 30, 20))
        return false;
    BeginStep("the first letter");
    if (!TapUntil("the letter", [&](const ScreenView& v) { return v.Named("LetterListCell", 2); },
                  [&] { return Look().Named("ItemSelectButton") != nullptr; }, 60 * 10, 20))
        return false;
    Step(20);
    // The asked item is the coloured words of the message.
    wish.clear();
    // Takes the first coloured span it meets. In "A <color=red>Tea</color>" the tag starts at 2,
    // its bracket closes at 12 and the end tag is at 16, so three characters from 13 give "Tea". A
    // part that is not found carries npos forward, and the text is skipped.
    for (const std::string& text : TextsIn("LetterWindow")) {
        const auto tag = text.find("<color=");
        const auto open = tag == std::string::npos ? tag : text.find('>', tag);
        const auto close = open == std::string::npos ? open : text.find("</color>", open);
        if (close != std::string::npos) {
            wish = text.substr(open + 1, close - open - 1);
            break;
        }
    }
    if (wish.empty()) {
        Fail("the letter names no item");
        return false;
    }
    BeginStep("the item choice for " + wish);
    if (!TapUntil("the item choice", [&](const ScreenView& v) { return v.Named("ItemSelectButton"); },
                  [&] { return Look().Named("LetterItemSelectWindow", 8) != nullptr || Look().Named("LetterItemListCellButton"); },
                  60 * 10, 20))
        return false;
    Step(20);
    // Each offered item: a tap shows its name and stock; the asked one, held, is given by a
    // second tap and the dialogs after it.
    for (std::size_t i = 0; ok(); ++i) {
        std::vector<const Target*> cells;
        const ScreenView v = Look();
        for (const Target& t : v.targets())
            if (t.name == "LetterItemListCellButton") cells.push_back(&t);
        if (i >= cells.size()) break;
        const Target cell = *cells[i];
        Tap(cell);
        Step(12);
        const auto info = TextsIn("LetterItemInformationWindow");
        const bool named = std::find(info.begin(), info.end(), wish) != info.end();
        // The cell's own label is its stock. An empty one or "0" cannot be given, even if the name
        // matches.
        if (!named || cell.label.empty() || cell.label == "0") continue;
        BeginStep("giving " + wish);
        Tap(cell);
        Step(20);
        // The thanks is read in the letter, then the letter and the list are closed.
        return TapUntil("the letter's thanks read", [&](const ScreenView& shown) -> const Target* {
            if (EventShown()) PlayThroughEvent("a page after the letter");
            for (const char* name : {"ActionButton", "OkButton"})
                if (const Target* t = shown.Named(name)) return t;
            // While the item button still shows, the letter has not moved on, so the bot waits and
            // does not close it.
            return shown.Named("ItemSelectButton") ? nullptr : shown.Named("CloseButton");
        }, [&] { return Look().Named("LetterPostButton", 2) != nullptr && !EventShown(); }, 60 * 30, 30);
    }
    // Not held: every window closed again.
    TapUntil("the letter windows closed", [](const ScreenView& shown) { return shown.Named("CloseButton"); },
             [&] { return Look().Named("CloseButton") == nullptr; }, 60 * 10, 20);
    return false;
}

namespace {
// Taps until the menu shows `entry` again, closing whatever window stands over it.
bool BackToMenu(PlayerBot& bot, const std::string& entry) {
    // The confirm button goes first, since a dialog may stand over the window that has the close
    // button. A view lists just what a press can reach, so finding `entry` means nothing covers it
    // any more.
    return bot.TapUntil("the menu again", [&](const ScreenView& v) -> const Target* {
        if (const Target* t = v.Named("OkButton")) return t;
        return v.Named("CloseButton");
    }, [&] { return bot.Look().Named(entry) != nullptr; }, 60 * 10, 20);
}
} // namespace

bool PlayerBot::ReadLetterRecords(std::vector<std::string>& shown) {
    BeginStep("the letter records");
    if (!TapUntil("the record list", [](const ScreenView& v) { return v.Named("LetterButton"); },
                  [&] { return Look().Named("LetterRecordListWindow", 8) != nullptr || !TextsIn("LetterRecordListWindow").empty(); },
                  60 * 10, 20))
        return false;
    Step(20);
    shown = TextsIn("LetterRecordListWindow");
    // An empty record list is not a failure: `shown` is already filled, and opening a record is
    // skipped.
    if (Look().Named("LetterListCell", 2)) {
        BeginStep("a letter record");
        if (!TapUntil("the record", [](const ScreenView& v) { return v.Named("LetterListCell", 2); },
                      [&] { return Look().Named("SwitchButton") != nullptr; }, 60 * 10, 20))
            return false;
        Step(20);
        Tap(*Look().Named("SwitchButton"));
        Step(20);
    }
    return BackToMenu(*this, "LetterButton");
}

bool PlayerBot::MuteMusicAndVibration() {
    BeginStep("the settings");
    if (!TapUntil("the settings window", [](const ScreenView& v) { return v.Named("ConfigButton"); },
                  [&] { return Look().Named("VibrationOffButton") != nullptr || Look().Named("VibrationOnButton"); },
                  60 * 10, 20))
        return false;
    Step(20);
    // The slider's knob is dragged past the track's left end; the switch is tapped to off.
    const ScreenView v = Look();
    const Target* music = v.Named("BgmVolumeSlider");
    if (!music) {
        Fail("the settings show no music slider");
        return false;
    }
    Drag(music->screen, {music->screen.x - 240, music->screen.y}, 12);
    Step(10);
    const ScreenView moved = Look();
    // If there is no such button to tap, the step is passed over without a failure.
    if (const Target* off = moved.Named("VibrationOffButton")) {
        Tap(*off);
        Step(20);
    }
    return BackToMenu(*this, "ConfigButton");
}

// Opens the support window, then the transfer window, uploads, and reads the pass code from the
// message shown in answer. `code` is cleared first, so an old value cannot pass for a new one.
bool PlayerBot::UploadForTransfer(std::string& code) {
    BeginStep("the transfer window");
    if (!TapUntil("the support window", [](const ScreenView& v) { return v.Named("SupportButton"); },
                  [&] { return Look().Named("DataTransferButton") != nullptr; }, 60 * 10, 20))
        return false;
    Step(20);
    if (!TapUntil("the transfer window", [](const ScreenView& v) { return v.Named("DataTransferButton"); },
                  [&] { return Look().Named("UploadButton") != nullptr; }, 60 * 10, 20))
        return false;
    Step(20);
    BeginStep("an upload");
    Tap(*Look().Named("UploadButton"));
    if (!WaitForNetwork("the upload's answer", [&] { return Look().Named("OkButton") != nullptr; })) return false;
    Step(20);
    code.clear();
    const ScreenView shown = Look();
    for (const std::string& text : shown.texts()) {
        // The message may be in either language. In "Pass code: AB12" followed by a line break,
        // the lead is 11 long and the break is at 15, which leaves four characters, "AB12".
        // Without a break the length is oversized and substr stops at the end of the text.
        for (const std::string lead : {"Pass code: ", "パスコード："}) {
            const auto at = text.find(lead);
            if (at != std::string::npos) code = text.substr(at + lead.size(), text.find('\n', at) - at - lead.size());
        }
    }
    if (code.empty()) {
        Fail("the upload's message shows no pass code");
        return false;
    }
    return BackToMenu(*this, "SupportButton");
}

// Limited by real time, since an answer from a server does not come sooner because frames are
// stepped quickly. Each turn still moves the game by one frame, and yields so that other threads
// can work.
bool PlayerBot::WaitForNetwork(const std::string& goal, const std::function<bool()>& reached, double seconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (ok() && std::chrono::steady_clock::now() < limit) {
        if (reached()) return true;
        Step();
        std::this_thread::yield();
    }
    if (ok() && reached()) return true;
    Fail("gave up waiting for " + goal + " after " + std::to_string(static_cast<int>(seconds)) + " s (scene \"" +
         SceneName() + "\")");
    return false;
}

void PlayerBot::UseBackend(const std::string& origin) {
    namespace fs = std::filesystem;
    using Korvane::Marquet::Settings::ServiceSettings;
    // The file of an earlier call goes first, so at most one is left per bot. An empty origin then
    // returns to the usual settings.
    if (!_servicesFile.empty()) fs::remove(_servicesFile);
    _servicesFile.clear();
    if (origin.empty()) {
        ServiceSettings::SetOverrideFile(std::nullopt);
        return;
    }
    _servicesFile = (fs::temp_directory_path() / ("marquet-bot-services-" + std::to_string(::getpid()) + ".json")).string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // settings are pointed at it. The origin is written as it stands and must hold no quotes or
    // backslashes.
    std::ofstream(_servicesFile) << "{\"backend\": \"" << origin << "\"}\n";
    ServiceSettings::SetOverrideFile(fs::path(_servicesFile));
}

// Arriving is not enough: a guide page that opens on arrival has to be played through before the
// scene counts as reached.
bool PlayerBot::GoTo(const std::string& tab, const std::string& scene) {
    BeginStep("to " + scene);
    return TapUntil("the " + scene, [&](const ScreenView& v) -> const Target* {
        if (EventShown()) PlayThroughEvent("a guide page on the way to " + scene);
        return v.Named(tab, 3);
    }, [&] { return SceneShown(scene) && !EventShown(); }, 60 * 120, 20);
}


// Goes through one whole job: enter the shop, pick the first product, start the work, leave the
// app for `away`, collect the result and return to the map. Each stage ends on a button that shows
// the next screen is there, and a failed stage ends the method.
bool PlayerBot::CraftInTownShop(const std::string& shopButton, engine::TimeSpan away) {
    BeginStep("into the shop " + shopButton);
    if (!TapUntil("the shop's menu", [&](const ScreenView& v) -> const Target* {
        if (EventShown()) PlayThroughEvent("the shop's first event");
        return v.Named(shopButton, 2);
    }, [&] { return Look().Named("MakingButton") != nullptr && !EventShown(); }, 60 * 60, 20))
        return false;
    Step(20);
    BeginStep("the products of " + shopButton);
    if (!TapUntil("the product list", [&](const ScreenView& v) -> const Target* {
        if (EventShown()) PlayThroughEvent("a guide page in the shop");
        // The same button opens the list and tells that it is open: once the list covers it, it is
        // no longer among the targets.
        return v.Named("MakingButton");
    }, [&] { return Look().Named("MakingButton") == nullptr && !EventShown(); }, 60 * 30, 20))
        return false;
    Step(20);
    if (EventShown()) PlayThroughEvent("a guide page in the shop");
    // The first product offered: a tap shows it, a second picks it; then the amount's window.
    BeginStep("a product of " + shopButton);
    if (!TapUntil("the product's details", [&](const ScreenView& v) -> const Target* {
        if (EventShown()) PlayThroughEvent("a guide page in the product list");
        return v.Named("Touch");
    }, [&] { return Look().Named("StartButton") != nullptr; }, 60 * 20, 12))
        return false;
    Step(20);
    BeginStep("making at " + shopButton);
    if (!TapUntil("the work started", [&](const ScreenView& v) { return v.Named("StartButton"); },
                  [&] { return Look().Named("TapScreen") != nullptr || EventShown(); }, 60 * 10, 12))
        return false;
    // A few taps on the work speed it up; then the player leaves the app and comes back later.
    for (int taps = 0, frames = 0; taps < 5 && frames < 60 * 20 && ok(); frames += 8) {
        if (EventShown()) {
            PlayThroughEvent("a guide page on the work");
            continue;
        }
        const ScreenView v = Look();
        if (v.Named("OkButton")) break;
        if (const Target* t = v.Named("TapScreen")) {
            Tap(*t);
            ++taps;
        }
        Step(6);
    }
    BeginStep("away from " + shopButton);
    LeaveFor(away);
    BeginStep("receiving at " + shopButton);
    // Work still unfinished after the time away is tapped on until the confirm button comes. Back
    // at the shop's menu, the product has been received.
    if (!TapUntil("the product received", [&](const ScreenView& v) -> const Target* {
        if (EventShown()) PlayThroughEvent("a page after the work");
        if (const Target* t = v.Named("OkButton")) return t;
        return v.Named("TapScreen");
    }, [&] { return Look().Named("MakingButton") != nullptr && !EventShown(); }, 60 * 60, 12))
        return false;
    BeginStep("leaving " + shopButton);
    return TapUntil("the town map", [&](const ScreenView& v) -> const Target* {
        if (EventShown()) PlayThroughEvent("a page on leaving the shop");
        return v.Named("CloseButton");
    }, [&] { return Look().Named(shopButton, 2) != nullptr && !EventShown(); }, 60 * 30, 20);
}

} // namespace play
