/*
 * Builds in code what the interior feature needs: the window's object tree with tabs, grid and
 * buttons, and the sprite pieces standing in the store. Register only stores the builder under the
 * window's AssetPath, the same path InteriorListWindow::Create asks for; BuildPieces makes its
 * objects at once and returns their components. In both, components receive their parts through
 * setters, and need them by the time they wake.
 */
#include "store/interiors/InteriorTemplates.h"

#include <memory>
#include <string>

#include "data/master/types/InteriorCategory.h"
#include "engine/core/Templates.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SpriteManager.h"
#include "foundation/StringExtensions.h"
#include "foundation/effects/NewMark.h"
#include "foundation/ui/InteriorTab.h"
#include "store/interiors/InteriorButton.h"
#include "store/interiors/InteriorListWindow.h"
#include "store/windows/StoreWindowParts.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using engine::GameObject;
using engine::Vector2;
using MasterData::Types::InteriorCategory;
using StringExtensions = Korvane::StringExtensions;
using namespace WindowParts;

constexpr Vector2 Panel{680, 1000};
constexpr Vector2 TabSize{150, 68};
// Below the close button and inside the panel's edges.
constexpr float TabY = 360;
// 4 more than a tab's width, which leaves that gap between neighbours.
constexpr float TabStep = 154;
constexpr float TabRowX = -12;
constexpr Vector2 ButtonSize{190, 300};
// Leaves 15 across and 30 down between buttons: 205 - 190 and 330 - 300.
constexpr Vector2 ButtonStep{205, 330};
constexpr float GridY = -50;
constexpr int Columns = 3;
// Two rows of Columns. The grid's height and the row choice in BuildInteriorListWindow count on
// two rows, so a seventh button would land on the fourth.
constexpr int ButtonCount = 6;
constexpr engine::Color TabText{0.29f, 0.18f, 0.10f, 1};
constexpr engine::Color SelectedTabText{0.55f, 0.25f, 0.05f, 1};

UI::InteriorTab* Tab(GameObject* panel, float x, InteriorCategory category) {
    GameObject* go = Node(panel, "InteriorTab", TabSize, {x, TabY});
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(Utility::SpriteManager::GetAtlasSprite(UI::InteriorTab::NormalSprite));
    image->SetType(engine::Image::Type::Sliced);
    auto* button = go->AddComponent<UI::CustomButton>();
    button->SetImage(image);
    // The tab's own pictures tell selected from not: the button keeps its colour.
    button->SetDisabledColor(engine::Color::white());
    // Smaller than the tab by 12 x 8, so 138 x 60, which keeps the text off the edges.
    engine::Label* label = Text(go, "Label", TabSize - Vector2{12, 8}, {0, 2}, 28);
    auto* tab = go->AddComponent<UI::InteriorTab>();
    tab->SetParts(button, label, image);
    tab->SetTextColors(TabText, SelectedTabText);
    tab->SetCategory(category);
    return tab;
}

// The button and, on top of it as a sibling so it takes the taps, the cover of a locked piece.
void InteriorButtonAt(GameObject* grid, Vector2 position) {
    GameObject* root = Node(grid, "InteriorButton", ButtonSize, position);
    UI::CustomButton* button = Button(root, "Button", "ui_cell", ButtonSize, {});
    GameObject* face = button->gameObject();
    engine::Image* icon = Picture(face, "Icon", "icon_interior_wall_1", {160, 160}, {0, 50});
    engine::Image* plate = Picture(face, "PricePlate", "ui_price_plate", {170, 48}, {0, -118}, true);
    engine::Label* price = Text(plate->gameObject(), "Price", {160, 44}, {}, 24);
    engine::Image* check = Picture(face, "Check", "ui_check", {56, 56}, {66, 118});
    engine::Image* mark = Picture(face, "NewMark", "ui_new_mark", {72, 40}, {-58, 124});
    auto* newMark = mark->gameObject()->AddComponent<Common::NewMark>();

    // As large as the button, so no edge of it stays tappable while the cover is shown.
    GameObject* cover = Node(root, "LockedNode", ButtonSize, {});
    auto* veil = cover->AddComponent<engine::Image>();
    veil->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_lock_cover"));
    veil->SetType(engine::Image::Type::Sliced);
    engine::Image* lockedIcon = Picture(cover, "LockedIcon", "icon_interior_wall_1", {160, 160}, {0, 50});
    // At 35 percent the piece shows only faintly behind the padlock, which is added after it.
    lockedIcon->SetColor({1, 1, 1, 0.35f});
    Picture(cover, "Padlock", "ui_padlock", {72, 72}, {0, 40});
    engine::Label* rank = Text(cover, "RankLabel", {180, 60}, {0, -90}, 28);
    rank->SetColor(engine::Color::white());

    auto* view = root->AddComponent<InteriorButton>();
    // Parts is filled by position. Several fields share a type, so swapping icon with lockedIcon,
    // check with cover, or price with rank would still compile and drive the wrong widget.
    view->SetParts({button, check->gameObject(), icon, newMark, price, cover, lockedIcon, rank});
}

std::unique_ptr<GameObject> BuildInteriorListWindow() {
    Frame frame = WindowFrame("InteriorListWindow", Panel);
    auto* window = frame.root->AddComponent<InteriorListWindow>();
    UI::CustomButton* close = CloseButton(frame.panel);
    const InteriorCategory categories[] = {InteriorCategory::WallPaper, InteriorCategory::Floor, InteriorCategory::Mat,
                                           InteriorCategory::Furniture};
    // Spreads the four tabs evenly around TabRowX: i - 1.5 runs from -1.5 to 1.5, so x is -243,
    // -89, 65 and 219.
    for (int i = 0; i < 4; ++i) Tab(frame.panel, (static_cast<float>(i) - 1.5f) * TabStep + TabRowX, categories[i]);
    GameObject* grid = Node(frame.panel, "InteriorButtonNode", {Columns * ButtonStep.x, 2 * ButtonStep.y}, {0, GridY});
    for (int i = 0; i < ButtonCount; ++i) {
        // The remainder picks the column and the comparison the row: button 0 goes to (-205, 165)
        // and button 4 to (0, -165).
        const float x = (static_cast<float>(i % Columns) - 1) * ButtonStep.x;
        const float y = (i < Columns ? 0.5f : -0.5f) * ButtonStep.y;
        InteriorButtonAt(grid, {x, y});
    }
    // The window collects the InteriorButtons under grid by itself in Awake, so they are not
    // passed.
    window->SetParts(close, grid);
    return std::move(frame.root);
}

engine::SpriteRenderer* Piece(engine::Transform* parent, const char* name, engine::Vector3 at, int order) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSortingLayer(engine::SortingLayer::BG);
    // Within the BG layer a higher order is drawn in front: wall 1, floor 2, mat 3, furniture 4.
    renderer->SetSortingOrder(order);
    return renderer;
}

// The parts first, then the component wakes with them.
template <class T, class Setup>
T* Wake(GameObject* go, Setup setup) {
    // Adding to an active object would run Awake at once, before setup has given the component its
    // renderer.
    go->SetActive(false);
    T* piece = go->AddComponent<T>();
    setup(piece);
    go->SetActive(true);
    return piece;
}

} // namespace

void InteriorTemplates::Register() {
    // Only the function's address is passed on; no window is built here.
    engine::TemplateRegistry::RegisterGlobal(std::string(InteriorListWindow::AssetPath), &BuildInteriorListWindow);
}

InteriorTemplates::Pieces InteriorTemplates::BuildPieces(engine::Transform* world, const Layout& layout) {
    Pieces pieces;
    engine::SpriteRenderer* wall = Piece(world, "StoreWallPaper", layout.wall, 1);
    engine::SpriteRenderer* floor = Piece(world, "StoreFloor", layout.floor, 2);
    GameObject* mat = GameObject::Create("StoreMat", world);
    engine::SpriteRenderer* matBottom = Piece(mat->transform(), "Bottom", layout.matBottom, 3);
    engine::SpriteRenderer* matTop = Piece(mat->transform(), "Top", layout.matTop, 3);
    engine::SpriteRenderer* furniture = Piece(world, "StoreFurniture", layout.furniture, 4);
    pieces.wallPaper = Wake<StoreWallPaper>(wall->gameObject(), [wall](StoreWallPaper* p) { p->SetSpriteRenderer(wall); });
    pieces.floor = Wake<StoreFloor>(floor->gameObject(), [floor](StoreFloor* p) { p->SetSpriteRenderer(floor); });
    pieces.mat = Wake<StoreMat>(mat, [matTop, matBottom](StoreMat* p) { p->SetSpriteRenderers(matTop, matBottom); });
    // StoreFurniture takes its position on waking as the place its drop ends, so Piece has to
    // place it first.
    pieces.furniture =
        Wake<StoreFurniture>(furniture->gameObject(), [furniture](StoreFurniture* p) { p->SetSpriteRenderer(furniture); });
    return pieces;
}

} // namespace Korvane::Scripts::Scenes::Store
