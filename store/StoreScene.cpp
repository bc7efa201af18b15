/*
 * Assembles the store scene in code: the world with its street, interior and tables, the canvas
 * with its counters, buttons, panel and windows, and the manager that ties them together. The
 * helpers each build one piece, hand its parts to the component that runs it and return that
 * component, and Build passes the results on to the manager. World, canvas and manager stay
 * inactive until everything is wired, then are switched on in that order. The order in which
 * canvas pieces are built also decides which covers which. Register makes the window templates and
 * the scene known by name, and Build runs when that scene is loaded.
 */
#include "store/StoreScene.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/MainSceneLoader.h"
#include "foundation/ShellLayout.h"
#include "foundation/status/StatusDisplayers.h"
#include "foundation/tabbar/SceneTabBarBuilder.h"
#include "services/reward/RewardButton.h"
#include "store/FeverTimer.h"
#include "store/StoreLayout.h"
#include "store/StoreSceneManager.h"
#include "store/StoreTableNumber.h"
#include "store/adviser/AdviserTemplates.h"
#include "store/badges/BadgeTemplates.h"
#include "store/floor/FloorTemplates.h"
#include "store/interiors/InteriorTemplates.h"
#include "store/letters/LetterTemplates.h"
#include "store/tables/SellingItemView.h"
#include "store/tables/TableItemInformationWindow.h"
#include "store/windows/SellingItemSelectWindow.h"
#include "store/windows/TableUpgradeWindow.h"
#include "story/StoryTemplates.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using engine::Color;
using engine::GameObject;
using engine::SortingLayer;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using L = StoreLayout;

constexpr Color Sky = Color::FromRgba32(150, 200, 230);
constexpr Color FrameGold{1.0f, 0.82f, 0.25f, 1};
// With a height of 64, the counters span y 564 to 628.
constexpr float CounterY = 596;
constexpr Color CounterTint{0.5f, 0.34f, 0.22f, 1};
constexpr Vector2 CounterSize{220, 64};
constexpr Vector2 FeverButtonPosition{270, 440};
constexpr Vector2 FeverButtonSize{150, 150};
constexpr Vector2 RankUpButtonPosition{-230, 440};
constexpr Vector2 RankUpButtonSize{240, 100};
constexpr Vector2 RewardButtonPosition{-230, 320};
constexpr Vector2 PostButtonPosition{270, 196};
// On the street between the rank-up and fever buttons, above the passers-by.
constexpr Vector2 BadgeCasePosition{40, 420};
// Beside the shop door, where the player's own character walks up to.
constexpr Vector3 StoreMasterPosition{150, 110, 0};
constexpr Vector2 PanelPosition{0, 380};
constexpr Vector2 PanelSize{690, 300};
// The street behind the panel: a tap there closes it, the tables stay tappable.
constexpr Vector2 PanelBackgroundPosition{0, 420};
// Spans the full width and y 200 to 640, reaching past the panel's 230 to 530 both above and
// below, so there is room to tap beside the panel.
constexpr Vector2 PanelBackgroundSize{720, 440};
constexpr Vector2 TableViewSize{240, 120};

// One counter of the top row: its plate, icon and number.
engine::Label* Counter(Transform* canvas, const std::string& name, float x, std::string_view icon) {
    // Dark plates: the counters write their numbers in white.
    engine::Image* plate = L::Picture(canvas, name, "ui_counter_plate", {x, CounterY}, CounterSize, true);
    plate->SetColor(CounterTint);
    // The icon covers x -106 to -54 and the number -51 to 99, so the two stay apart inside a plate
    // reaching from -110 to 110.
    L::Picture(plate->transform(), "Icon", icon, {-80, 0}, {52, 52});
    // The label must remain a direct child of the plate: Build passes this label's parent to the
    // floor as the target of the flying pick-ups.
    return L::Text(plate->transform(), "Value", {24, 0}, {150, 50}, 30, {}, Color::white());
}

FeverButton* BuildFeverButton(Transform* canvas) {
    // The face is the one picture here that takes taps; the looks, gauges and labels laid over it
    // let them through to the button.
    engine::Image* face = L::Picture(canvas, "FeverButton", "effect_fever_1", FeverButtonPosition, FeverButtonSize,
                                     false, true);
    auto* button = face->gameObject()->AddComponent<UI::CustomButton>();
    button->SetImage(face);
    Transform* t = face->transform();
    // The charging and fever looks share the same rectangle on the face. Each sits under a node of
    // its own, so FeverButton receives them as two whole objects.
    engine::RectTransform* charging = L::Node(t, "ChargingNode", {}, FeverButtonSize);
    engine::Slider* gauge = L::Gauge(charging->transform(), "Gauge", {0, -92}, {150, 26});
    engine::Label* rate = L::Text(charging->transform(), "Rate", {0, 0}, {140, 50}, 32, {}, Color::white());
    engine::RectTransform* feverNode = L::Node(t, "FeverNode", {}, FeverButtonSize);
    L::Picture(feverNode->transform(), "FeverLook", "effect_fever_2", {}, FeverButtonSize);
    engine::Slider* time = L::Gauge(feverNode->transform(), "TimeGauge", {0, -92}, {150, 26});
    // White on the sunburst is unreadable: the running label sits on a counter's dark plate.
    engine::Image* feverPlate = L::Picture(feverNode->transform(), "FeverPlate", "ui_counter_plate", {}, {156, 44}, true);
    feverPlate->SetColor(CounterTint);
    L::Term(feverNode->transform(), "FeverLabel", {0, 0}, {150, 40}, 24, "Fever/Running", Color::white());
    engine::Label* start = L::Term(t, "StartLabel", {0, 92}, {200, 44}, 28, "Fever/Start");
    engine::ParticleSystem* particle = L::Sparkles(t, "Particle", FrameGold, 60);
    auto* fever = face->gameObject()->AddComponent<FeverButton>();
    // The two gauges have the same type, as do the three objects, so a swapped pair would still
    // compile. The charging gauge comes before the fever's time gauge.
    fever->SetParts(button, charging->gameObject(), feverNode->gameObject(), start->gameObject(), rate, gauge, time,
                    particle);
    face->gameObject()->AddComponent<FeverTimer>();
    return fever;
}

RankUpButton* BuildRankUpButton(Transform* canvas) {
    UI::CustomButton* button = L::Button(canvas, "RankUpButton", RankUpButtonPosition, RankUpButtonSize,
                                         "ui_button_primary", "RankUp/Button", 34);
    engine::ParticleSystem* particle = L::Sparkles(button->transform(), "Particle", FrameGold, 80);
    auto* rankUp = button->gameObject()->AddComponent<RankUpButton>();
    rankUp->SetParts(button, particle);
    // Hidden from the start, sparkles included, because they are its children. The returned
    // component is how the manager reaches it.
    button->gameObject()->SetActive(false);
    return rankUp;
}

RankUpEffect* BuildRankUpEffect(Transform* canvas) {
    engine::RectTransform* root = L::Stretch(canvas, "RankUpEffect");
    engine::Image* dim = L::Picture(root->transform(), "Background", "ui_dim", {}, {}, false, true);
    // Picture gives a fixed rectangle; anchors on opposite corners with no size delta make this
    // one follow the whole stretched root instead.
    dim->rectTransform()->SetAnchorMin({0, 0});
    dim->rectTransform()->SetAnchorMax({1, 1});
    dim->rectTransform()->SetSizeDelta({0, 0});
    // Fully transparent at first, yet it still takes taps while the effect is active. RankUpEffect
    // gets the picture as its last part.
    dim->SetColor({0, 0, 0, 0});
    engine::Image* band = L::Picture(root->transform(), "Frame", "ui_plate", {0, 120}, {720, 220}, true);
    engine::Label* words = L::Term(root->transform(), "RankUpLabel", {0, 120}, {660, 120}, 64, "RankUp/Banner",
                                   FrameGold);
    engine::ParticleSystem* effect = L::Sparkles(root->transform(), "Effect", FrameGold, 200);
    // Runs for as long as it is played, giving 30 sparkles a second.
    effect->SetLoop(true);
    effect->SetRateOverTime(30);
    auto* rankUpEffect = root->gameObject()->AddComponent<RankUpEffect>();
    rankUpEffect->SetParts(band, words->gameObject(), effect, dim);
    return rankUpEffect;
}

TableItemInformationWindow* BuildTablePanel(Transform* canvas) {
    engine::RectTransform* root = L::Stretch(canvas, "TableItemInformationWindow");
    engine::Image* background = L::Picture(root->transform(), "Background", "", PanelBackgroundPosition,
                                           PanelBackgroundSize, false, true);
    // Invisible but tappable: this picture exists only to catch the tap outside the panel.
    background->SetColor({1, 1, 1, 0});
    // The panel takes taps as well, so one that lands between its buttons does not fall through to
    // the background and close the window.
    engine::Image* panel = L::Picture(root->transform(), "Panel", "ui_window_frame", PanelPosition, PanelSize, true,
                                      true);
    // Placed on the panel and not on the root, so the group covers the panel and its contents but
    // leaves the background out.
    auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    Transform* p = panel->transform();
    auto* displayer = panel->gameObject()->AddComponent<Common::ItemInformationDisplayer>();
    displayer->SetIcon(L::Picture(p, "Icon", "item_1", {-250, 50}, {120, 120}));
    displayer->SetNameLabel(L::Text(p, "Name", {60, 100}, {460, 50}, 32));
    engine::Image* stockPlate = L::Picture(p, "StockPlate", "ui_plate", {-250, -38}, {130, 44}, true);
    displayer->SetStockLabel(L::Text(stockPlate->transform(), "Stock", {}, {120, 40}, 26, {}, Color::white()));
    displayer->SetPriceLabel(L::Text(p, "Price", {60, 50}, {460, 44}, 28));
    displayer->SetBonusLabel(L::Text(p, "Bonus", {60, 4}, {460, 44}, 26));
    // The row below runs minus -280 to -180, plus -170 to -70, fill -60 to 120 and remove 130 to
    // 310, leaving gaps of 10. A wider button needs its neighbours moved.
    UI::CustomButton* minus = L::Button(p, "MinusButton", {-230, -100}, {100, 80}, "ui_button_secondary", {}, 44, "-");
    UI::CustomButton* plus = L::Button(p, "PlusButton", {-120, -100}, {100, 80}, "ui_button_secondary", {}, 44, "+");
    UI::CustomButton* fill = L::Button(p, "FillButton", {30, -100}, {180, 80}, "ui_button_primary",
                                       "TableItemInformationWindow/Fill", 28);
    UI::CustomButton* remove = L::Button(p, "RemoveButton", {220, -100}, {180, 80}, "ui_button_cancel",
                                         "TableItemInformationWindow/Remove", 28);
    // Covers x 279 to 351 and y 84 to 156, so it sticks out 6 units past the panel's top right
    // corner.
    UI::CustomButton* close = L::Button(p, "CloseButton", {315, 120}, {72, 72}, "ui_button_close", {}, 0);
    auto* window = root->gameObject()->AddComponent<TableItemInformationWindow>();
    // The order follows the parts' declaration, not the order of building: close comes first, and
    // plus comes before minus. All five are buttons, so a mix-up would compile and only show when
    // tapped.
    window->SetParts({displayer, background, close, plus, minus, fill, remove, group});
    return window;
}

// One sales table: the tap target on the furniture with its selection frame, and its view on a
// small world canvas of its own.
ItemTable* BuildTable(Transform* tables, int id) {
    GameObject* go = GameObject::Create("ItemTable" + std::to_string(id), tables);
    go->transform()->SetPosition(StoreScene::TablePosition(id));
    // Taps go by this world collider of the table's own size; the pictures of the view below take
    // none.
    go->AddComponent<engine::BoxCollider2D>()->SetSize({StoreScene::TableSize.x, StoreScene::TableSize.y});
    auto* button = go->AddComponent<UI::CustomButton>();

    GameObject* viewGo = GameObject::Create("View", go->transform());
    auto* viewRect = viewGo->AddComponent<engine::RectTransform>();
    viewRect->SetSizeDelta(TableViewSize);
    viewGo->transform()->SetLocalPosition({0, 20, 0});
    auto* canvas = viewGo->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    canvas->SetSortingLayer(SortingLayer::Default);
    canvas->SetSortingOrder(1);
    // The view sits 20 above the table's centre and the frame 10 below the view's, so the frame is
    // centred 10 above the table. With the added 16 and 24, it shows 8 units at each side, 22
    // above and 2 below.
    engine::Image* frame = L::Picture(viewGo->transform(), "SelectedFrame", "ui_window_frame", {0, -10},
                                      {StoreScene::TableSize.x + 16, StoreScene::TableSize.y + 24}, true);
    frame->SetColor({FrameGold.r, FrameGold.g, FrameGold.b, 0.55f});
    engine::Image* icon = L::Picture(viewGo->transform(), "Icon", "item_1", {-30, 6}, {84, 84});
    // A child of the icon, so the pop effect on the icon scales the plate and its number along
    // with it, while the hop further down moves the plate alone.
    engine::Image* stockPlate = L::Picture(icon->transform(), "StockPlate", "ui_plate", {92, -20}, {80, 40}, true);
    engine::Label* stock = L::Text(stockPlate->transform(), "Stock", {}, {76, 36}, 26, {}, Color::white());
    engine::Label* soldOut = L::Term(viewGo->transform(), "SoldOut", {0, 0}, {220, 50}, 28, "Store/SoldOut",
                                     Color::FromRgba32(190, 40, 40));

    auto* change = viewGo->AddComponent<engine::EffectPlayer>();
    // Two effects on one player, so a change of item swells the icon and flashes it gold together.
    // `pop` keeps the default kind, as only the other effects set one.
    engine::EffectPlayer::Effect pop;
    pop.transform = icon->transform();
    pop.duration = 0.3f;
    pop.amount = {1.35f, 1.35f, 1};
    change->AddEffect(pop);
    engine::EffectPlayer::Effect flash;
    flash.kind = engine::EffectPlayer::Effect::Kind::Color;
    flash.graphic = icon;
    flash.duration = 0.3f;
    flash.color = FrameGold;
    change->AddEffect(flash);
    // A separate player on the plate, so a sale can play its hop without the swell and flash of an
    // item change.
    auto* sold = stockPlate->gameObject()->AddComponent<engine::EffectPlayer>();
    engine::EffectPlayer::Effect hop;
    hop.kind = engine::EffectPlayer::Effect::Kind::Move;
    hop.transform = stockPlate->transform();
    hop.duration = 0.2f;
    hop.amount = {0, 10, 0};
    sold->AddEffect(hop);

    auto* table = go->AddComponent<ItemTable>();
    table->SetTableId(id);
    table->SetButton(button);
    table->SetSelectedFrame(frame->gameObject());
    viewGo->AddComponent<SellingItemView>()->SetParts(table, icon, stock, change, sold, soldOut->gameObject());
    return table;
}

ItemTableManager* BuildTables(Transform* world) {
    GameObject* go = GameObject::Create("ItemTables", world);
    engine::SpriteRenderer* furniture =
        L::Sprite(go->transform(), "TableFurniture", "store_table_6", StoreScene::TablesPosition, SortingLayer::BG, 5);
    // Ids start at 1, which TablePosition relies on. One furniture sprite is shared by all the
    // tables, so the loop adds only tap targets and views.
    for (int id = 1; id <= StoreTableNumber::Max; ++id) BuildTable(go->transform(), id);
    // Added after the tables, so they already exist as its children when the component arrives.
    auto* manager = go->AddComponent<ItemTableManager>();
    manager->SetTableSpriteRenderer(furniture);
    return manager;
}

// The fixed points the walkers' routes are made from, and the open floor the coins land on.
FloorTemplates::Layout FloorLayout() {
    FloorTemplates::Layout layout;
    layout.rightExit = StoreScene::RightExitPoint;
    layout.leftExit = StoreScene::LeftExitPoint;
    layout.shopEnter = StoreScene::ShopEnterPoint;
    layout.shopExit = StoreScene::ShopExitPoint;
    layout.tableFront1 = {0, StoreScene::TableFrontY, 0};
    layout.tableFront2 = {0, StoreScene::TableFrontY, 0};
    layout.dropArea = StoreScene::CoinDropArea;
    return layout;
}

} // namespace

// Ids fill rows of two from left to right, each row 150 below the last: id 1 lies at x -160 and
// 110 above TablesPosition, id 2 at x 160 beside it, and id 4 at x 160 and 40 below. The integer
// division gives the row, so ids must start at 1; an id of 0 would land on table 2.
Vector3 StoreScene::TablePosition(int id) {
    const int index = id - 1;
    const float x = index % 2 == 0 ? -160.0f : 160.0f;
    const float y = TablesPosition.y + 110.0f - 150.0f * static_cast<float>(index / 2);
    return {x, y, 0};
}

void StoreScene::Build() {
    Transform* canvas = Common::ShellLayout::CameraAndCanvas(Sky);
    // Canvas and world are switched off before anything is added, so the components below are not
    // active while their parts are still missing.
    canvas->gameObject()->SetActive(false);
    GameObject* world = GameObject::Create("Store");
    world->SetActive(false);

    L::Sprite(world->transform(), "Street", "story_bg_exterior_day", StreetPosition, SortingLayer::BG, 0);
    // Created ahead of the tables but filled later, by BuildPieces.
    GameObject* interior = GameObject::Create("Interior", world->transform());
    ItemTableManager* tables = BuildTables(world->transform());

    auto* money = GameObject::Create("MoneyDisplayer", canvas)->AddComponent<Common::WalletDisplayer>();
    money->SetLabel(Counter(canvas, "MoneyCounter", -235, "icon_coin"));
    auto* popularity = GameObject::Create("PopularityDisplayer", canvas)->AddComponent<Common::PopularityDisplayer>();
    engine::Label* popularityCounter = Counter(canvas, "PopularityCounter", 0, "icon_popularity");
    popularity->SetLabel(popularityCounter);
    auto* energy = GameObject::Create("EnergyDisplayer", canvas)->AddComponent<Common::EnergyDisplayer>();
    engine::Label* energyCounter = Counter(canvas, "EnergyCounter", 235, "icon_energy");
    energy->SetLabel(energyCounter);

    // The post box and the badge case stand in the store's view: the panel, the windows and the
    // rank-up banner built after them cover them.
    LetterPostButton* post = LetterTemplates::BuildPostButton(canvas->gameObject(), PostButtonPosition);
    BadgeTemplates::BuildBadgeCase(canvas, BadgeCasePosition);

    FeverButton* fever = BuildFeverButton(canvas);
    RankUpButton* rankUp = BuildRankUpButton(canvas);
    // The store hides the whole holder while its rank-up button is up; the offer's own timer shows
    // only the button inside it.
    GameObject* rewardHolder = L::Node(canvas, "RewardButton", RewardButtonPosition, {200, 80})->gameObject();
    // Off while the component gets its scene and parts, then on again. The canvas is still
    // inactive, so the holder only becomes live with the rest at the end.
    rewardHolder->SetActive(false);
    UI::CustomButton* reward = L::Button(rewardHolder->transform(), "Button", {0, 0}, {200, 80}, "ui_button_secondary",
                                         "RewardButton/Store", 28);
    auto* rewardButton = rewardHolder->AddComponent<Marquet::Reward::RewardButton>();
    rewardButton->SetScene(Marquet::Reward::RewardButton::Scene::Store);
    rewardButton->SetParts(reward, nullptr);
    rewardHolder->SetActive(true);
    BuildTablePanel(canvas);
    RankUpEffect* rankUpEffect = BuildRankUpEffect(canvas);
    // The tab bar comes after the panel and the rank-up effect and so lies over them, and the
    // windows that follow lie over the tab bar.
    Main::SceneTabBar* tabBar = Main::SceneTabBarBuilder::Build(canvas);
    Transform* windows = L::Stretch(canvas, "Windows")->transform();
    // The `true` includes inactive objects. The world is still switched off here, so without it no
    // table would be found and none could open its window.
    for (ItemTable* table : tables->gameObject()->GetComponentsInChildren<ItemTable>(true)) {
        table->SetSelectWindowOpener([windows](ItemTable& t) {
            // The window can stay open after its table is gone. The callback therefore holds a Ref
            // and tests it before putting the chosen item down, instead of keeping the plain
            // reference.
            engine::Ref<ItemTable> chosenFor(&t);
            SellingItemSelectWindow::Create(windows)->Open([chosenFor](const MasterData::ItemData& item) {
                if (chosenFor) chosenFor->PutItem(item);
            });
        });
    }

    InteriorTemplates::BuildPieces(interior->transform(), {WallPosition, FloorPosition, MatTopPosition,
                                                           MatBottomPosition, FurniturePosition});
    StoreAdviser* adviser = AdviserTemplates::BuildAdviser(world->transform(), AdviserPosition);
    // The adviser stands in the world, but its windows open under the same canvas node as the item
    // selection.
    adviser->SetWindowParent(windows);
    AdviserTemplates::BuildStoreMaster(world->transform(), StoreMasterPosition);

    // Visitors, coins and the pick-ups that fly to the popularity and energy counters.
    FloorTemplates::BuildFloor(world->transform(), tables, FloorLayout(), popularityCounter->transform()->parent(),
                               energyCounter->transform()->parent());

    Common::Event::StoryTemplates::CreateEventScreen(canvas);

    GameObject* managerGo = GameObject::Create("StoreSceneManager");
    managerGo->SetActive(false);
    managerGo->AddComponent<Common::MainSceneLoader>();
    auto* manager = managerGo->AddComponent<StoreSceneManager>();
    // Both calls come before the manager is switched on, so it never starts without its parts.
    manager->SetStoreParts(fever, rankUp, rankUpEffect, rewardHolder);
    manager->SetSceneParts(adviser, post, tabBar, tables);

    // The manager goes last, so the world and canvas it works on are already active when it wakes.
    world->SetActive(true);
    canvas->gameObject()->SetActive(true);
    managerGo->SetActive(true);
}

// The templates are registered along with the scene, ahead of any Build: the table callbacks
// create SellingItemSelectWindow on demand and need its template by then.
void StoreScene::Register() {
    SellingItemSelectWindow::RegisterTemplate();
    TableUpgradeWindow::RegisterTemplate();
    LetterTemplates::Register();
    InteriorTemplates::Register();
    AdviserTemplates::Register();
    // Only stores the builder under the scene's name; nothing is created here. The Scene argument
    // goes unused because Build creates its own root objects.
    engine::SceneManager::RegisterGlobal(std::string(Name), [](engine::Scene&) { Build(); });
}

// Forwards to StoreScene, so registering through the manager brings in the window templates too.
void StoreSceneManager::RegisterScene() { StoreScene::Register(); }

} // namespace Korvane::Scripts::Scenes::Store
