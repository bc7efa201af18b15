/*
 * Builds the adviser's menu template and the two characters of the store's world in code. Register
 * puts the menu's builder into the template registry under the path that AdviserMenuWindow::Create
 * uses, so it has to run before the menu is first opened. BuildAdviser and BuildStoreMaster make
 * their objects at once under the given parent. Both keep the object inactive until its parts are
 * in place and only then switch it on.
 */
#include "store/adviser/AdviserTemplates.h"

#include <memory>
#include <string>

#include "engine/core/Templates.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SortingLayer.h"
#include "foundation/SpriteManager.h"
#include "foundation/StringExtensions.h"
#include "foundation/animation/SimpleSpriteAnimator.h"
#include "foundation/effects/NewMark.h"
#include "store/StoreLayout.h"
#include "store/adviser/AdviserMenuWindow.h"
#include "store/windows/StoreWindowParts.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using engine::GameObject;
using engine::Vector2;
using StringExtensions = Korvane::StringExtensions;
using namespace WindowParts;

constexpr Vector2 Panel{640, 1000};
constexpr Vector2 EntrySize{270, 170};
// The four entries form a grid. The columns at -145 and 145 are 290 apart, which leaves 20 between
// entries 270 wide; the rows at -70 and -270 leave 30 between entries 170 high.
constexpr float EntryColumn = 145;
constexpr float EntryTopY = -70;
constexpr float EntryStep = 200;
// The collider gets this fixed size, so the area that takes taps does not change with the
// animation frames.
constexpr Vector2 AdviserHit{100, 130};
constexpr engine::Vector3 BalloonOffset{34, 110, 0};

// Takes a text key, not a finished caption; size and font size are the same for each entry, so the
// grid stays even.
UI::CustomButton* Entry(GameObject* panel, const char* name, const char* key, Vector2 position, const char* sprite) {
    return Button(panel, name, sprite, EntrySize, position, StringExtensions::Localized(key), 34);
}

// The frame owns the root until the return. The raw pointers gathered on the way point into that
// object's tree and need no owner of their own.
std::unique_ptr<GameObject> BuildAdviserMenuWindow() {
    Frame frame = WindowFrame("AdviserMenuWindow", Panel);
    auto* window = frame.root->AddComponent<AdviserMenuWindow>();
    Title(frame.panel, StringExtensions::Localized("AdviserMenuWindow/Title"));
    UI::CustomButton* close = CloseButton(frame.panel);

    // The way to the next rank.
    GameObject* rankNode = Node(frame.panel, "NextRankDisplayer", {580, 300}, {0, 220});
    engine::Transform* body = rankNode->transform();
    engine::Label* rank = StoreLayout::Text(body, "Rank", {0, 110}, {520, 56}, 40);
    engine::Label* rankTitle = StoreLayout::Text(body, "RankTitle", {0, 58}, {520, 44}, 28);
    StoreLayout::Picture(body, "SalesIcon", "icon_coin", {-240, -10}, {52, 52});
    engine::Label* sales = StoreLayout::Text(body, "Sales", {30, -4}, {440, 44}, 28);
    engine::Slider* salesGauge = StoreLayout::Gauge(body, "SalesGauge", {30, -44}, {440, 26});
    // The popularity row repeats the sales row 82 lower: icon from -10 to -92, text from -4 to
    // -86, gauge from -44 to -126. Moving one row means moving all three of its parts.
    StoreLayout::Picture(body, "PopularityIcon", "icon_popularity", {-240, -92}, {52, 52});
    engine::Label* popularity = StoreLayout::Text(body, "Popularity", {30, -86}, {440, 44}, 28);
    engine::Slider* popularityGauge = StoreLayout::Gauge(body, "PopularityGauge", {30, -126}, {440, 26});
    auto* next = rankNode->AddComponent<NextRankDisplayer>();
    next->SetParts(rank, rankTitle, sales, popularity, salesGauge, popularityGauge);

    UI::CustomButton* records = Entry(frame.panel, "RecordButton", "AdviserMenuWindow/Record",
                                      {-EntryColumn, EntryTopY}, "ui_button_secondary");
    UI::CustomButton* table = Entry(frame.panel, "TableUpgradeButton", "AdviserMenuWindow/Table",
                                    {EntryColumn, EntryTopY}, "ui_button_secondary");
    // The interior entry and, on top as a sibling so it takes the taps, its locked cover.
    GameObject* interiorNode = Node(frame.panel, "Interior", EntrySize, {-EntryColumn, EntryTopY - EntryStep});
    // The node carries the grid position, so the button and its cover both sit at the node's
    // origin with the same size and coincide.
    UI::CustomButton* interior = Entry(interiorNode, "InteriorButton", "AdviserMenuWindow/Interior", {}, "ui_button_primary");
    engine::Image* mark = Picture(interior->gameObject(), "NewMark", "ui_new_mark", {72, 40}, {100, 64});
    mark->gameObject()->AddComponent<Common::NewMark>();
    GameObject* cover = Node(interiorNode, "LockedNode", EntrySize, {});
    auto* veil = cover->AddComponent<engine::Image>();
    veil->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_lock_cover"));
    // Sliced stretches the middle of the picture and keeps its corners in shape at the entry's
    // size.
    veil->SetType(engine::Image::Type::Sliced);
    Picture(cover, "Padlock", "ui_padlock", {64, 64}, {0, 30});
    // Gets no text here: UpdateInteriorButton writes the required rank while the entry is locked.
    engine::Label* required = Text(cover, "RequiredRank", {250, 50}, {0, -40}, 28);
    required->SetColor(engine::Color::white());
    UI::CustomButton* autoSet = Entry(frame.panel, "AutoSetButton", "AdviserMenuWindow/AutoSet",
                                      {EntryColumn, EntryTopY - EntryStep}, "ui_button_primary");

    // The values follow the order of the fields in Parts. The mark goes in as its object, because
    // the window shows and hides it with SetActive.
    window->SetParts({close, records, table, interior, autoSet, mark->gameObject(), cover, required, next});
    // A member of a local is not moved implicitly and a unique_ptr cannot be copied, so the move
    // has to be written out.
    return std::move(frame.root);
}

} // namespace

void AdviserTemplates::Register() {
    // Only the builder's address is handed over; no window is built at this point.
    engine::TemplateRegistry::RegisterGlobal(std::string(AdviserMenuWindow::AssetPath), &BuildAdviserMenuWindow);
}

StoreAdviser* AdviserTemplates::BuildAdviser(engine::Transform* world, engine::Vector3 position) {
    engine::SpriteRenderer* sprite =
        StoreLayout::Sprite(world, "StoreAdviser", "adviser_down_1", position, engine::SortingLayer::Default, 2);
    GameObject* go = sprite->gameObject();
    // Inactive before StoreAdviser is added: its Awake reads the home position from the sprite,
    // subscribes to the button and starts the walking animation, so it has to run after SetParts.
    go->SetActive(false);
    go->AddComponent<engine::BoxCollider2D>()->SetSize(AdviserHit);
    auto* button = go->AddComponent<UI::CustomButton>();
    auto* frames = go->AddComponent<Utility::SimpleSpriteAnimator>();
    // The character animator works through the frame animator, which in turn works on this
    // renderer; each has to be given the next.
    frames->SetRenderer(sprite);
    auto* animator = go->AddComponent<Common::SpriteCharacterAnimator>();
    animator->SetAnimator(frames);
    // As a child of the sprite the balloon follows her jumps, and order 3 against her 2 draws it
    // in front of her.
    engine::SpriteRenderer* balloon = StoreLayout::Sprite(sprite->transform(), "MessageBalloon", "store_adviser_balloon",
                                                          BalloonOffset, engine::SortingLayer::Default, 3);
    engine::ParticleSystem* sparkle = StoreLayout::Sparkles(sprite->transform(), "Kirakira", {1, 0.95f, 0.6f, 1}, 70);
    auto* adviser = go->AddComponent<StoreAdviser>();
    adviser->SetParts({sprite, animator, sparkle, button, balloon->gameObject()});
    go->SetActive(true);
    return adviser;
}

StoreMaster* AdviserTemplates::BuildStoreMaster(engine::Transform* world, engine::Vector3 position) {
    // Unlike the adviser, the store master has its component on a root of its own and the sprite
    // on a child. The position goes to the child, not to the root.
    GameObject* root = GameObject::Create("StoreMaster", world);
    root->SetActive(false);
    engine::SpriteRenderer* sprite =
        StoreLayout::Sprite(root->transform(), "Sprite", "player_1_up_1", position, engine::SortingLayer::Default, 2);
    auto* frames = sprite->gameObject()->AddComponent<Utility::SimpleSpriteAnimator>();
    frames->SetRenderer(sprite);
    auto* animator = sprite->gameObject()->AddComponent<Common::SpriteCharacterAnimator>();
    animator->SetAnimator(frames);
    auto* master = root->AddComponent<StoreMaster>();
    master->SetAnimator(animator);
    root->SetActive(true);
    return master;
}

} // namespace Korvane::Scripts::Scenes::Store
