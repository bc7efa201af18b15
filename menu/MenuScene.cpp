/*
 * Builds the menu scene in code: a canvas with the player's card, the two button panels and the
 * tab bar, then the manager object that fills them. Each Build function creates its nodes under
 * the canvas and collects the pointers in a Parts struct, which goes to the component that drives
 * them. The button panels carry their own components, MainMenu and SubMenu, while the card and the
 * tab bar belong to MenuSceneManager. Register ties Build to the scene's name.
 */
#include "menu/MenuScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "foundation/MainSceneLoader.h"
#include "foundation/ShellLayout.h"
#include "foundation/animation/SimpleImageAnimator.h"
#include "foundation/tabbar/SceneTabBarBuilder.h"
#include "menu/MainMenu.h"
#include "menu/MenuSceneManager.h"
#include "menu/SubMenu.h"

namespace Korvane::Scripts::Scenes::Menu {

namespace {

using Common::ShellLayout;
using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color Background = Color::FromRgba32(214, 190, 150);
constexpr Color LockTint{0.17f, 0.13f, 0.21f, 0.95f};

// Positions count from the centre of the frame, whose top edge is at 640. The card spans 485 + 145
// = 630 down to 340.
constexpr Vector2 CardSize{680, 290};
constexpr float CardY = 485;
constexpr Vector2 FigureSize{200, 200};
constexpr Vector2 FigurePosition{-220, 30};

// Spans 105 + 220 = 325 down to -115, which leaves 15 units below the card.
constexpr Vector2 MainPanelSize{680, 440};
constexpr float MainPanelY = 105;
constexpr Vector2 MainButtonSize{300, 120};
// Half the distance between the two columns; LayOut gets twice this, 320, so buttons 300 wide
// stand 20 apart.
constexpr float MainColumnX = 160;
constexpr float MainRowStep = 134;

// Spans -145 down to -475, 30 units below the main panel.
constexpr Vector2 SubPanelSize{680, 330};
constexpr float SubPanelY = -310;
constexpr Vector2 SubButtonSize{200, 96};
// Centre to centre: buttons 200 wide stand 12 apart, and three columns take 2 * 212 + 200 = 624 of
// the panel's 680.
constexpr float SubColumnStep = 212;

// A grid of the buttons of one panel, filled row by row, centred under the panel's heading.
struct Entry {
    const char* name;
    const char* key;
    // Where LayOut writes the button it makes; it points into the caller's Parts, which must still
    // exist at that moment.
    UI::CustomButton** out;
};

// Despite its name, top is the vertical middle of the whole grid, with rows spread evenly above
// and below it. The steps run from centre to centre, so each must exceed the button size to leave
// a gap.
void LayOut(engine::Transform* panel, const std::vector<Entry>& entries, int columns, Vector2 size, float columnStep,
            float rowStep, float top, const char* sprite, float fontSize) {
    // Rounds up, so a part-filled last row counts: five entries in two columns give (5 + 1) / 2 =
    // 3 rows.
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int row = static_cast<int>(i) / columns;
        const int column = static_cast<int>(i) % columns;
        // Columns lie evenly around x = 0: two columns 320 apart give -160 and 160, three columns
        // 212 apart give -212, 0 and 212. A short last row fills from the left and is not centred.
        const float x = (column - (columns - 1) / 2.0f) * columnStep;
        // Row 0 is the highest. With top -10 and two rows 134 apart, the rows lie at 57 and -77.
        const float y = top - (row - (rows - 1) / 2.0f) * rowStep;
        *entries[i].out = ShellLayout::Button(panel, entries[i].name, {x, y}, size, sprite, entries[i].key, fontSize);
    }
}

// Fills every field of parts except sceneTabBar, which Build adds. The three labels start empty
// and get their text from MenuSceneManager.
void BuildCard(engine::Transform* canvas, MenuSceneManager::Parts& parts) {
    engine::RectTransform* card = ShellLayout::Node(canvas, "PlayerCard", {0, CardY}, CardSize);
    ShellLayout::Picture(card, "ui_window_frame", true);
    engine::Transform* c = card->transform();

    engine::RectTransform* figure = ShellLayout::Node(c, "Player", FigurePosition, FigureSize);
    engine::Image* image = ShellLayout::Picture(figure, "player_1_down_1");
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    // The frame player draws into the image; the character animator added below drives that player
    // and is what the manager talks to.
    auto* frames = figure->gameObject()->AddComponent<Utility::SimpleImageAnimator>();
    frames->SetRenderer(image);
    frames->SetDelayPerFrame(0.25f);
    parts.animator = figure->gameObject()->AddComponent<Common::ImageCharacterAnimator>();
    parts.animator->SetAnimator(frames);

    parts.nameLabel = ShellLayout::Text(ShellLayout::Node(c, "NameLabel", {90, 85}, {420, 60}), "", 40);
    parts.rankLabel = ShellLayout::Text(ShellLayout::Node(c, "RankLabel", {90, 30}, {420, 44}), "", 30);
    parts.rankTitleLabel = ShellLayout::Text(ShellLayout::Node(c, "RankTitleLabel", {90, -18}, {420, 44}), "", 30);

    // Both plates share one place on the card. MenuSceneManager shows one and hides the other,
    // depending on the store rank.
    engine::RectTransform* before = ShellLayout::Node(c, "BeforeClear", {90, -80}, {400, 56});
    ShellLayout::Picture(before, "ui_plate", true)->SetRaycastTarget(false);
    ShellLayout::Term(ShellLayout::Node(before->transform(), "Label", {0, 0}, {370, 44}), "MenuSceneManager/BeforeClear",
                      24, ShellLayout::Cream);
    engine::RectTransform* after = ShellLayout::Node(c, "AfterClear", {90, -80}, {400, 56});
    ShellLayout::Picture(after, "ui_banner", true)->SetRaycastTarget(false);
    ShellLayout::Term(ShellLayout::Node(after->transform(), "Label", {0, 0}, {370, 44}), "MenuSceneManager/AfterClear", 26);
    parts.beforeClearNode = before->gameObject();
    parts.afterClearNode = after->gameObject();

    parts.playerChangeButton = ShellLayout::Button(c, "PlayerChangeButton", {-220, -100}, {220, 64},
                                                   "ui_button_secondary", "MenuSceneManager/PlayerChange", 24);
}

MainMenu* BuildMainMenu(engine::Transform* canvas) {
    engine::RectTransform* panel = ShellLayout::Node(canvas, "MainMenu", {0, MainPanelY}, MainPanelSize);
    ShellLayout::Picture(panel, "ui_window_frame", true);
    MainMenu::Parts parts{};
    // One line per entry; the grid makes room for more.
    const std::vector<Entry> entries = {
        {"HowToPlayButton", "MainMenu/HowToPlay", &parts.howToPlayButton},
        {"AchievementButton", "MainMenu/Achievement", &parts.achievementButton},
        {"BookButton", "MainMenu/Book", &parts.bookButton},
        {"NewGamePlusButton", "MainMenu/NewGamePlus", &parts.newGamePlusButton},
    };
    // The grid sits 10 below the panel's middle to leave room for the heading at 175. This call
    // also fills the button fields of parts, so it must come before the lock, which is built on
    // one of them.
    LayOut(panel->transform(), entries, 2, MainButtonSize, 2 * MainColumnX, MainRowStep, -10, "ui_button_primary", 32);
    ShellLayout::Term(ShellLayout::Node(panel->transform(), "Heading", {0, 175}, {600, 50}), "MainMenu/Heading", 30);

    // The lock lies over the New Game+ button and lets no tap through to it.
    engine::RectTransform* lock = ShellLayout::Stretch(parts.newGamePlusButton->transform(), "LockedNode");
    ShellLayout::Picture(lock, "ui_button_cancel", true)->SetColor(LockTint);
    engine::RectTransform* lockIcon = ShellLayout::Node(lock->transform(), "Lock", {-110, 0}, {56, 56});
    // The icon takes no taps itself; the stretched picture behind it does the blocking.
    ShellLayout::Picture(lockIcon, "ui_lock")->SetRaycastTarget(false);
    ShellLayout::Term(ShellLayout::Node(lock->transform(), "Label", {30, 0}, {220, 90}), "MainMenu/Locked", 22,
                      ShellLayout::Cream);
    // MainMenu::Awake switches this node on or off.
    parts.newGamePlusButtonLockedNode = lock->gameObject();

    auto* menu = panel->gameObject()->AddComponent<MainMenu>();
    menu->SetParts(parts);
    return menu;
}

SubMenu* BuildSubMenu(engine::Transform* canvas) {
    engine::RectTransform* panel = ShellLayout::Node(canvas, "SubMenu", {0, SubPanelY}, SubPanelSize);
    ShellLayout::Picture(panel, "ui_window_frame", true);
    SubMenu::Parts parts{};
    const std::vector<Entry> entries = {
        {"ConfigButton", "SubMenu/Config", &parts.configButton},
        {"SupportButton", "SubMenu/Support", &parts.supportButton},
        {"ReviewButton", "SubMenu/Review", &parts.reviewButton},
        {"AppsButton", "SubMenu/Apps", &parts.appsButton},
        {"CreditButton", "SubMenu/Credit", &parts.creditButton},
        {"LicenseButton", "SubMenu/License", &parts.licenseButton},
    };
    // Six entries in three columns make two rows, at -22 + 54 = 32 and -22 - 54 = -86; buttons 96
    // high with a step of 108 leave 12 between them.
    LayOut(panel->transform(), entries, 3, SubButtonSize, SubColumnStep, 108, -22, "ui_button_secondary", 24);
    ShellLayout::Term(ShellLayout::Node(panel->transform(), "Heading", {0, 120}, {600, 50}), "SubMenu/Heading", 28);
    auto* menu = panel->gameObject()->AddComponent<SubMenu>();
    menu->SetParts(parts);
    return menu;
}

} // namespace

// Parts has to be complete before SetParts copies it, so the card and the tab bar are built ahead
// of the manager.
void MenuScene::Build(engine::Scene&) {
    engine::Transform* canvas = ShellLayout::CameraAndCanvas(Background);
    MenuSceneManager::Parts parts{};
    BuildCard(canvas, parts);
    BuildMainMenu(canvas);
    BuildSubMenu(canvas);
    parts.sceneTabBar = Main::SceneTabBarBuilder::Build(canvas);

    GameObject* managerGo = GameObject::Create("MenuSceneManager");
    managerGo->AddComponent<Common::MainSceneLoader>();
    managerGo->AddComponent<MenuSceneManager>()->SetParts(parts);
}

// Uses the same NameOf value that MenuSceneManager::GetSceneName returns, so the registered name
// and the manager's name agree.
void MenuScene::Register() {
    engine::SceneManager::RegisterGlobal(std::string(Main::SceneLoader::NameOf(Main::SceneLoader::SceneName::MenuScene)),
                                         &MenuScene::Build);
}

} // namespace Korvane::Scripts::Scenes::Menu
