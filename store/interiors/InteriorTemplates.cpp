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
constexpr float TabY = 370;
constexpr float TabStep = 156;
constexpr Vector2 ButtonSize{190, 300};
constexpr Vector2 ButtonStep{205, 330};
constexpr float GridY = -50;
constexpr int Columns = 3;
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

    GameObject* cover = Node(root, "LockedNode", ButtonSize, {});
    auto* veil = cover->AddComponent<engine::Image>();
    veil->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_lock_cover"));
    veil->SetType(engine::Image::Type::Sliced);
    engine::Image* lockedIcon = Picture(cover, "LockedIcon", "icon_interior_wall_1", {160, 160}, {0, 50});
    lockedIcon->SetColor({1, 1, 1, 0.35f});
    Picture(cover, "Padlock", "ui_padlock", {72, 72}, {0, 40});
    engine::Label* rank = Text(cover, "RankLabel", {180, 60}, {0, -90}, 28);
    rank->SetColor(engine::Color::white());

    auto* view = root->AddComponent<InteriorButton>();
    view->SetParts({button, check->gameObject(), icon, newMark, price, cover, lockedIcon, rank});
}

std::unique_ptr<GameObject> BuildInteriorListWindow() {
    Frame frame = WindowFrame("InteriorListWindow", Panel);
    auto* window = frame.root->AddComponent<InteriorListWindow>();
    UI::CustomButton* close = CloseButton(frame.panel);
    const InteriorCategory categories[] = {InteriorCategory::WallPaper, InteriorCategory::Floor, InteriorCategory::Mat,
                                           InteriorCategory::Furniture};
    for (int i = 0; i < 4; ++i) Tab(frame.panel, (static_cast<float>(i) - 1.5f) * TabStep - 40, categories[i]);
    GameObject* grid = Node(frame.panel, "InteriorButtonNode", {Columns * ButtonStep.x, 2 * ButtonStep.y}, {0, GridY});
    for (int i = 0; i < ButtonCount; ++i) {
        const float x = (static_cast<float>(i % Columns) - 1) * ButtonStep.x;
        const float y = (i < Columns ? 0.5f : -0.5f) * ButtonStep.y;
        InteriorButtonAt(grid, {x, y});
    }
    window->SetParts(close, grid);
    return std::move(frame.root);
}

engine::SpriteRenderer* Piece(engine::Transform* world, const char* name, Vector2 at, int order) {
    GameObject* go = GameObject::Create(name, world);
    go->transform()->SetLocalPosition({at.x, at.y, 0});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSortingLayer(engine::SortingLayer::BG);
    renderer->SetSortingOrder(order);
    return renderer;
}

} // namespace

void InteriorTemplates::Register() {
    engine::TemplateRegistry::RegisterGlobal(std::string(InteriorListWindow::AssetPath), &BuildInteriorListWindow);
}

InteriorTemplates::Pieces InteriorTemplates::BuildPieces(engine::Transform* world, const Layout& layout) {
    Pieces pieces;
    engine::SpriteRenderer* floor = Piece(world, "StoreFloor", layout.floor, 0);
    engine::SpriteRenderer* wall = Piece(world, "StoreWallPaper", layout.wall, 1);
    engine::SpriteRenderer* matBottom = Piece(world, "StoreMat", layout.mat, 2);
    engine::SpriteRenderer* matTop = Piece(matBottom->transform(), "Top", {0, 0}, 3);
    matTop->SetSortingLayer(engine::SortingLayer::Default);
    engine::SpriteRenderer* furniture = Piece(world, "StoreFurniture", layout.furniture, 4);
    // Parts first, then the components wake with them.
    auto make = [](engine::SpriteRenderer* r, auto setup) {
        GameObject* go = r->gameObject();
        go->SetActive(false);
        auto* piece = setup(go);
        go->SetActive(true);
        return piece;
    };
    pieces.floor = make(floor, [floor](GameObject* go) {
        auto* p = go->AddComponent<StoreFloor>();
        p->SetSpriteRenderer(floor);
        return p;
    });
    pieces.wallPaper = make(wall, [wall](GameObject* go) {
        auto* p = go->AddComponent<StoreWallPaper>();
        p->SetSpriteRenderer(wall);
        return p;
    });
    pieces.mat = make(matBottom, [matTop, matBottom](GameObject* go) {
        auto* p = go->AddComponent<StoreMat>();
        p->SetSpriteRenderers(matTop, matBottom);
        return p;
    });
    pieces.furniture = make(furniture, [furniture](GameObject* go) {
        auto* p = go->AddComponent<StoreFurniture>();
        p->SetSpriteRenderer(furniture);
        return p;
    });
    return pieces;
}

} // namespace Korvane::Scripts::Scenes::Store
