#include "play/PlayerBot.h"

#include <algorithm>
#include <filesystem>

#include <unistd.h>

#include "app/AppScenes.h"
#include "data/master/MD.h"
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
#include "story/EventScreen.h"
#include "story/player/TalkEventPlayer.h"
#include "story/stage/SelectionScreen.h"
#include "story/stage/TalkWindow.h"
#include "story/stage/TextInputWindow.h"

namespace play {

namespace {

using Korvane::Scripts::SaveData::Save;
using Korvane::Scripts::Scenes::Main::SceneLoader;

constexpr double FrameDt = 1.0 / 60.0;

bool TakesPointer(const engine::GameObject& go) {
    for (const auto& c : go.components()) {
        if (!c || !c->enabled()) continue;
        if (dynamic_cast<const engine::IPointerClickHandler*>(c.get()) ||
            dynamic_cast<const engine::IPointerDownHandler*>(c.get()))
            return true;
    }
    return false;
}

bool Interactable(const engine::GameObject& go) {
    for (auto* s : go.GetComponents<engine::Selectable>())
        if (s->enabled() && !s->IsInteractable()) return false;
    return true;
}

// The object that would take a press landing on `hit`: the nearest one, from it up, with a
// pointer handler.
engine::GameObject* Receiver(engine::GameObject* hit) {
    for (engine::GameObject* go = hit; go; go = go->parent())
        if (TakesPointer(*go)) return go;
    return nullptr;
}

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

std::string FirstText(const engine::GameObject& go) {
    for (auto* label : go.GetComponentsInChildren<engine::Label>())
        if (label->enabled() && !label->text().empty()) return label->text();
    return {};
}

template <class Visit>
void Walk(engine::GameObject& go, Visit& visit) {
    if (!go.activeInHierarchy()) return;
    visit(go);
    for (const auto& child : go.children()) Walk(*child, visit);
}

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

ScreenView ScreenView::Read() {
    ScreenView view;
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
        if (hits.empty() || Receiver(hits.front().gameObject) != go) continue;
        view._targets.push_back({go, *at, go->name(), FirstText(*go), world});
    }
    return view;
}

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

const Target* ScreenView::Labelled(std::string_view text) const {
    for (const auto& t : _targets)
        if (t.label == text) return &t;
    return nullptr;
}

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

std::string ScreenView::Describe() const {
    std::string out;
    for (const auto& t : _targets)
        out += "  [" + t.name + (t.label.empty() ? "" : " \"" + t.label + "\"") + "] at " +
               std::to_string(static_cast<int>(t.screen.x)) + "," + std::to_string(static_cast<int>(t.screen.y)) + "\n";
    for (const auto& text : _texts) out += "  \"" + text.substr(0, 60) + "\"\n";
    return out;
}

PlayerBot::PlayerBot(std::unique_ptr<engine::testing::TestRuntime> runtime)
    : _rt(runtime ? std::move(runtime) : std::make_unique<engine::testing::TestRuntime>()) {}

PlayerBot::~PlayerBot() = default;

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

void PlayerBot::Relaunch(engine::TimeSpan away, bool wipeData) {
    namespace fs = std::filesystem;
    _rt->engine().QueueApplicationPause(true);
    Step();
    const fs::path keep = fs::temp_directory_path() / ("marquet-bot-" + std::to_string(::getpid()));
    fs::remove_all(keep);
    fs::copy(_rt->dataDir(), keep, fs::copy_options::recursive);
    const engine::DateTime now = _rt->clock().UtcNow();
    _rt.reset();
    _rt = std::make_unique<engine::testing::TestRuntime>();
    _rt->clock().Advance(now - _rt->clock().UtcNow() + away);
    if (!wipeData) fs::copy(keep, _rt->dataDir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove_all(keep);
    Launch();
}

bool PlayerBot::Screenshot(const std::filesystem::path& png, std::string* error) {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    bool written = false;
    try {
        engine::sdl::SdlApp::Options options;
        options.offscreen = true;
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

void PlayerBot::LeaveFor(engine::TimeSpan away) {
    _rt->engine().QueueApplicationPause(true);
    Step();
    _rt->clock().Advance(away);
    _rt->engine().QueueApplicationPause(false);
    Step();
}

void PlayerBot::Step(int frames) {
    for (int i = 0; i < frames && ok(); ++i) {
        _rt->Step(1, FrameDt);
        _gameSeconds += FrameDt;
    }
}

void PlayerBot::Tap(engine::Vector2 screen) {
    engine::EventSystem::Current().InjectPointer(screen, true);
    Step();
    engine::EventSystem::Current().InjectPointer(screen, false);
    Step();
}

void PlayerBot::Tap(const Target& target) { Tap(target.screen); }

void PlayerBot::Hold(const Target& target, double seconds) {
    engine::EventSystem::Current().InjectPointer(target.screen, true);
    Step(std::max(1, static_cast<int>(seconds / FrameDt)));
    engine::EventSystem::Current().InjectPointer(target.screen, false);
    Step();
}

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

void PlayerBot::Type(std::string_view text) {
    engine::EventSystem::Current().SubmitText(text);
    Step();
}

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

bool PlayerBot::SceneShown(std::string_view scene) const {
    return SceneName() == scene && !SceneLoader::IsSwitching();
}

double PlayerBot::gameMinutes() const { return _gameSeconds / 60.0; }

void PlayerBot::BeginStep(std::string step) { _step = std::move(step); }

void PlayerBot::Fail(const std::string& why) {
    if (_failure.empty()) _failure = "at step \"" + _step + "\": " + why + "\nOn screen:\n" + Look().Describe();
}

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

bool PlayerBot::TapUntil(const std::string& goal, const std::function<const Target*(const ScreenView&)>& find,
                         const std::function<bool()>& done, int maxFrames, int framesBetweenTaps) {
    int frames = 0;
    while (ok() && frames < maxFrames) {
        if (done()) return true;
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

bool PlayerBot::EventShown() const {
    using Korvane::Scripts::Scenes::Common::Event::EventScreen;
    EventScreen* screen = EventScreen::Instance();
    auto* player = screen ? screen->talkEventPlayer() : nullptr;
    return player && player->gameObject()->activeInHierarchy() &&
           player->state() != Korvane::Marquet::TalkEventPlayer::State::Ready;
}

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
        frames += acted ? 6 : 1;
        if (frames % 60 == 0) CheckInvariants();
    }
    CheckInvariants();
    return ok();
}

void PlayerBot::CheckInvariants() {
    if (!ok() || !_launched) return;
    for (const std::string& e : _rt->errors()) {
        Fail("error logged: " + e);
        return;
    }
    // Records in their ranges.
    {
        auto& store = Save::Store();
        if (store.GetMoney().IntValue() < 0) Fail("money is negative");
        const int rank = store.GetRank().IntValue();
        if (rank < 1 || rank > 7) Fail("store rank " + std::to_string(rank) + " out of 1..7");
        auto& items = Save::Items();
        for (const auto& item : Korvane::Scripts::MasterData::MD::Item().GetAllData()) {
            const int stock = items.GetStock(item.Id());
            if (stock < 0 || stock > 999) Fail("item " + std::to_string(item.Id()) + " stock " + std::to_string(stock));
        }
        auto& tables = Save::StoreTables();
        for (int id : tables.GetSellingTableIds())
            if (tables.GetItem(id).second < 0) Fail("table " + std::to_string(id) + " holds a negative count");
    }
    // Every shown text resolved, every shown picture a real one.
    auto& terms = engine::L10n();
    WalkAll([&](engine::GameObject& go) {
        if (!ok()) return;
        for (auto* label : go.GetComponents<engine::Label>()) {
            if (!label->enabled()) continue;
            const std::string& text = label->text();
            if (text.find("NULL") != std::string::npos) Fail("\"" + go.name() + "\" shows \"" + text + "\"");
            else if (!text.empty() && text.find(' ') == std::string::npos && text.find('/') != std::string::npos &&
                     terms.Find(text))
                Fail("\"" + go.name() + "\" shows the raw key \"" + text + "\"");
        }
        for (auto* image : go.GetComponents<engine::Image>())
            if (image->enabled() && image->sprite() && image->sprite()->path().empty())
                Fail("\"" + go.name() + "\" shows a placeholder picture \"" + image->sprite()->name() + "\"");
        for (auto* sprite : go.GetComponents<engine::SpriteRenderer>())
            if (sprite->enabled() && sprite->sprite() && sprite->sprite()->path().empty())
                Fail("\"" + go.name() + "\" shows a placeholder picture \"" + sprite->sprite()->name() + "\"");
    });
}

} // namespace play
