/*
 * Lays out the quest scene in code and registers it with its templates. Register puts the
 * templates and the Build function in place; Build creates the camera and canvas, the map and
 * battle backdrop as world sprites, the battle processor, the map's panels and buttons, and last
 * the scene manager, which gets pointers to the parts it drives. World sprites are stacked by
 * sorting layer and order, sibling UI nodes by the order they are created in. The processor's
 * object stays inactive until the wiring is done, so the order of steps in Build matters.
 */
#include "collecting/CollectingScene.h"

#include <string>

#include "collecting/CollectingLayout.h"
#include "collecting/CollectingSceneManager.h"
#include "collecting/CollectingTemplates.h"
#include "collecting/battle/BattleTemplates.h"
#include "collecting/battle/BattleField.h"
#include "collecting/battle/BattleScreenLayout.h"
#include "collecting/battle/GuardButton.h"
#include "collecting/effects/RewardEffectDisplayer.h"
#include "collecting/map/DungeonButton.h"
#include "collecting/map/WorldMapPlayer.h"
#include "engine/core/Scene.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/AddressableManager.h"
#include "foundation/MainSceneLoader.h"
#include "foundation/ShellLayout.h"
#include "foundation/SpriteManager.h"
#include "foundation/effects/NewMark.h"
#include "foundation/tabbar/SceneTabBarBuilder.h"
#include "services/reward/RewardButton.h"
#include "story/StoryTemplates.h"

namespace Korvane::Scripts::Scenes::Collecting {

namespace {

using Common::ShellLayout;
using engine::GameObject;
using engine::Vector2;

constexpr engine::Color Background = engine::Color::FromRgba32(120, 170, 110);
// The dungeons climb the map from the meadow at the foot to the spire at the top.
constexpr Vector2 DungeonPlaces[CollectingScene::DungeonCount] = {{-170, -250}, {160, -170}, {-150, -50}, {170, 50},
                                                                   {-150, 150}, {150, 220}, {0, 300}};
constexpr Vector2 DungeonButtonSize{150, 130};
constexpr float StarSize = 22;
constexpr Vector2 PanelPosition{0, 510};
constexpr Vector2 PanelSize{680, 250};
constexpr Vector2 ItemSlotSize{70, 70};
constexpr Vector2 UpgradePosition{-250, -440};
constexpr Vector2 UpgradeSize{190, 100};
constexpr Vector2 GuardPosition{-40, -560};
constexpr Vector2 GuardSize{320, 120};
constexpr Vector2 AutoPosition{250, -560};
constexpr Vector2 AutoSize{170, 100};
constexpr Vector2 RewardPosition{250, -440};
constexpr Vector2 RewardSize{190, 100};
constexpr float FieldY = -40;
constexpr Vector2 MapSize{720, 1400};
constexpr engine::Color GroundColor = engine::Color::FromRgba32(86, 110, 62);

// Makes a sprite at x = 0 on the BG layer, where order stacks it. Build uses 0 for the map and 5
// for the backdrop and the dungeon's ground, which leaves 4 for the plain ground between them.
engine::SpriteRenderer* WorldPicture(const std::string& name, std::string_view rawImage, float y, int order) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition({0, y, 0});
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(Utility::SpriteManager::GetSprite(rawImage));
    renderer->SetSortingLayer(engine::SortingLayer::BG);
    renderer->SetSortingOrder(order);
    return renderer;
}

// dungeonId counts from 1 and must lie in 1 to DungeonCount, because it indexes DungeonPlaces as
// id - 1: dungeon 1 stands at (-170, -250). The same number picks the icon picture and centres the
// stars.
DungeonButton* MakeDungeonButton(engine::Transform* parent, int dungeonId) {
    const Vector2 at = DungeonPlaces[dungeonId - 1];
    engine::RectTransform* node = ShellLayout::Node(parent, "DungeonButton_" + std::to_string(dungeonId), at, DungeonButtonSize);
    // Created before the icon so that it lies behind it. At 180 x 160 it is 30 larger each way
    // than the button, so its border shows round the picture.
    engine::RectTransform* frame = ShellLayout::Node(node->transform(), "Frame", {0, 8}, DungeonButtonSize + Vector2{30, 30});
    ShellLayout::Picture(frame, "map_select_frame", true)->SetRaycastTarget(false);
    engine::RectTransform* iconNode = ShellLayout::Node(node->transform(), "Icon", {0, 8}, {120, 100});
    engine::Image* icon = ShellLayout::Picture(iconNode, "map_dungeon_" + std::to_string(dungeonId));
    icon->SetPreserveAspect(true);
    auto* button = node->gameObject()->AddComponent<UI::CustomButton>();
    // The icon serves as the button's picture and keeps taking raycasts; the frame, plate, stars
    // and mark give theirs up so that they do not catch the tap in its place.
    button->SetImage(icon);
    engine::RectTransform* plate = ShellLayout::Node(node->transform(), "NamePlate", {0, -62}, {240, 44});
    ShellLayout::Picture(plate, "ui_plate", true)->SetRaycastTarget(false);
    engine::Label* name =
        ShellLayout::Text(ShellLayout::Node(plate->transform(), "Name", {0, 0}, {228, 40}), "", 22, ShellLayout::Cream);
    engine::RectTransform* stars = ShellLayout::Node(node->transform(), "Stars", {0, 72}, {StarSize * 7, StarSize});
    // All seven stars are built for every dungeon, but the offset centres the first dungeonId of
    // them: for dungeon 3 the first three land at x = -22, 0 and 22, and the fourth follows at 44,
    // off centre.
    for (int i = 0; i < CollectingScene::StarPlaces; ++i) {
        // The stars the dungeon shows sit centred over it.
        const float x = (static_cast<float>(i) - static_cast<float>(dungeonId - 1) / 2.0f) * StarSize;
        engine::RectTransform* star =
            ShellLayout::Node(stars->transform(), "Star_" + std::to_string(i + 1), {x, 0}, {StarSize, StarSize});
        ShellLayout::Picture(star, "map_star")->SetRaycastTarget(false);
    }
    engine::RectTransform* mark = ShellLayout::Node(node->transform(), "NewMark", {62, 50}, {72, 40});
    ShellLayout::Picture(mark, "ui_new_mark")->SetRaycastTarget(false);
    mark->gameObject()->AddComponent<Common::NewMark>();
    auto* dungeonButton = node->gameObject()->AddComponent<DungeonButton>();
    // The list fills the parts by position, so its order must follow their declaration.
    dungeonButton->SetParts({dungeonId, icon, name, button, stars->transform(), frame->gameObject(), mark->gameObject()});
    return dungeonButton;
}

// Builds three layers in a full-screen root: the clear tap catcher, the panel over it, and the
// texts and item slots on the panel. The window component comes last, since it takes pointers to
// the pieces made before it.
Store::SelectedDungeonInformationWindow* MakeInformationPanel(engine::Transform* parent) {
    engine::RectTransform* root = ShellLayout::Stretch(parent, "SelectedDungeonInformationWindow");
    // Beside the panel the whole screen deselects; the dungeon buttons lie above it.
    engine::RectTransform* back = ShellLayout::Stretch(root->transform(), "Background");
    // Alpha 0 makes the picture invisible, yet it remains as the surface through which the pointer
    // trigger is hit.
    ShellLayout::Picture(back, "ui_dim")->SetColor({0, 0, 0, 0});
    auto* backTap = back->gameObject()->AddComponent<UI::PointerDownTrigger>();
    engine::RectTransform* panel = ShellLayout::Node(root->transform(), "Window", PanelPosition, PanelSize);
    auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    ShellLayout::Picture(panel, "ui_window_frame", true);
    engine::Label* name = ShellLayout::Text(ShellLayout::Node(panel->transform(), "Name", {-70, 92}, {480, 52}), "", 34);
    engine::Label* level = ShellLayout::Text(ShellLayout::Node(panel->transform(), "Level", {250, 92}, {130, 52}), "", 30);
    ShellLayout::Term(ShellLayout::Node(panel->transform(), "ItemsCaption", {0, 42}, {600, 36}), "DungeonInformation/Items", 24);
    engine::RectTransform* items = ShellLayout::Node(panel->transform(), "Items", {0, -50}, {640, 140});
    // Slots step by 76 from -266 to 266, so the row of eight is centred; each slot is 70 wide,
    // which leaves gaps of 6.
    for (int i = 0; i < CollectingScene::ItemSlots; ++i) {
        engine::RectTransform* slot = ShellLayout::Node(items->transform(), "ItemSlot_" + std::to_string(i + 1),
                                                        {-266.0f + 76.0f * static_cast<float>(i), 0}, ItemSlotSize);
        engine::Image* plate = ShellLayout::Picture(slot, "map_item_slot", true);
        auto* button = slot->gameObject()->AddComponent<UI::CustomButton>();
        button->SetImage(plate);
        engine::RectTransform* iconNode = ShellLayout::Node(slot->transform(), "Icon", {0, 0}, {58, 58});
        engine::Image* icon = ShellLayout::Picture(iconNode, "item_1");
        icon->SetPreserveAspect(true);
        icon->SetRaycastTarget(false);
        // The rarity text hangs under its slot: the slot ends 35 below its centre, and the label
        // spans 36 to 64 below it.
        engine::Label* rarity = ShellLayout::Text(ShellLayout::Node(slot->transform(), "Rarity", {0, -50}, {76, 28}), "", 18,
                                                  CollectingLayout::Red);
        auto* info = slot->gameObject()->AddComponent<Common::ItemInformationDisplayer>();
        info->SetIcon(icon);
        slot->gameObject()->AddComponent<DungeonItemButton>()->SetParts(button, icon, rarity, info);
    }
    auto* window = root->gameObject()->AddComponent<Store::SelectedDungeonInformationWindow>();
    window->SetParts({name, level, backTap, items->transform(), group, panel->gameObject()});
    return window;
}

void Build(engine::Scene&) {
    engine::Camera* camera = nullptr;
    engine::Transform* canvas = ShellLayout::CameraAndCanvas(Background, &camera);
    WorldPicture("WorldMap", "world_map.png", 0, 0);

    // The battle's backdrop, drawn over the map while a quest runs; its cover wipes across it.
    GameObject* fieldGo = GameObject::Create("BattleField");
    fieldGo->transform()->SetPosition({0, FieldY, 0});
    engine::SpriteRenderer* fieldBackground = WorldPicture("Background", "dungeon_bg_1_1.png", FieldY, 5);
    // Once under the field, the sprite's place is set afresh in local units, which replaces the y
    // given to WorldPicture.
    fieldBackground->transform()->SetParent(fieldGo->transform(), false);
    // The backdrop's horizon stands above the battlers; the dungeon's own ground goes on below it.
    fieldBackground->transform()->SetLocalPosition(Dungeon::BattleScreenLayout::BackgroundPosition);
    engine::SpriteRenderer* dungeonGround = WorldPicture("DungeonGround", "dungeon_ground_1", FieldY, 5);
    dungeonGround->transform()->SetParent(fieldGo->transform(), false);
    dungeonGround->transform()->SetLocalPosition(Dungeon::BattleScreenLayout::GroundPosition);
    engine::SpriteRenderer* fieldCover = WorldPicture("Cover", "dungeon_bg_1_cover.png", FieldY, 6);
    fieldCover->transform()->SetParent(fieldGo->transform(), false);
    fieldCover->transform()->SetLocalPosition({0, 0, 0});
    // Replaces the BG layer and the order 6 that WorldPicture set. On the Default layer at 50 the
    // cover also lies over sprites of that layer with a lower order.
    fieldCover->SetSortingLayer(engine::SortingLayer::Default);
    fieldCover->SetSortingOrder(50);
    fieldCover->gameObject()->SetActive(false);
    // The ground beyond the backdrop, so no map shows round the battle.
    GameObject* ground = GameObject::Create("Ground", fieldGo->transform());
    ground->transform()->SetLocalPosition({0, 0, 0});
    // The scale is 90 x 175, which turns a chip 8 units on a side into the full 720 x 1400 of
    // MapSize.
    ground->transform()->SetLocalScale({MapSize.x / 8, MapSize.y / 8, 1});
    auto* groundPicture = ground->AddComponent<engine::SpriteRenderer>();
    groundPicture->SetSprite(Utility::SpriteManager::GetAtlasSprite("white_chip"));
    groundPicture->SetColor(GroundColor);
    groundPicture->SetSortingLayer(engine::SortingLayer::BG);
    // Order 4 hides the map at 0 and stays under the backdrop and the dungeon's ground at 5.
    groundPicture->SetSortingOrder(4);
    auto* field = fieldGo->AddComponent<Dungeon::BattleField>();
    field->SetParts(fieldBackground, fieldCover, dungeonGround);

    GameObject* processorGo = GameObject::Create("BattleProcessor");
    // Inactive while its components are added and wired, so they do not come to life before their
    // parts are set; the last line of Build switches it on.
    processorGo->SetActive(false);
    // The drop items' parent is an object of its own, so the processor object's active state does
    // not reach them.
    GameObject* poolParent = GameObject::Create("ItemPool");
    auto* watcher = processorGo->AddComponent<Dungeon::SoldierAttackWatcher>();
    auto* pool = processorGo->AddComponent<Dungeon::DropItemPoolContainer>();
    // The template must be registered by now, which Register sees to before it registers the
    // scene.
    pool->SetTemplateParts(Utility::AddressableManager::LoadPrefab<Dungeon::DropItem>(Dungeon::BattleTemplates::DropItemPath),
                           poolParent->transform());
    auto* processor = processorGo->AddComponent<Dungeon::BattleProcessor>();
    processor->SetParts(Dungeon::BattleCharacters::AssetPath, watcher, pool);

    // The map's player walks at the foot of the map, below the first dungeon.
    engine::RectTransform* uiPanels = ShellLayout::Stretch(canvas, "UiPanels");
    // Made before the dungeon buttons: the other way round, its full-screen tap catcher would take
    // their taps. Both hang under UiPanels, so the manager clears the map's UI with one switch.
    Store::SelectedDungeonInformationWindow* information = MakeInformationPanel(uiPanels->transform());
    for (int id = 1; id <= CollectingScene::DungeonCount; ++id) MakeDungeonButton(uiPanels->transform(), id);

    // A child of the canvas and not of UiPanels, so hiding the panels leaves the figure; the
    // manager switches it off itself when a quest starts.
    Common::ImageCharacter* playerFigure = CollectingLayout::Character(canvas, "WorldMapPlayer", {60, -430}, 110);
    playerFigure->gameObject()->AddComponent<WorldMapPlayer>()->SetAnimator(playerFigure->animator());

    engine::Label* upgradeLabel = nullptr;
    UI::CustomButton* upgrade = ShellLayout::Button(canvas, "UpgradeButton", UpgradePosition, UpgradeSize,
                                                    "ui_button_secondary", "Collecting/Upgrade", 28, &upgradeLabel);
    // Hangs on the upgrade button, near its upper right corner, so it vanishes with the button
    // while a quest runs.
    engine::RectTransform* notice = ShellLayout::Node(upgrade->transform(), "LevelUpNotice", {84, 40}, {48, 48});
    ShellLayout::Picture(notice, "map_level_up_notice")->SetRaycastTarget(false);

    engine::Label* guardLabel = nullptr;
    UI::CustomButton* guard = ShellLayout::Button(canvas, "GuardButton", GuardPosition, GuardSize, "quest_guard_button",
                                                  "Battle/Guard", 40, &guardLabel);
    guard->gameObject()->AddComponent<Dungeon::GuardButton>()->SetParts(processor, guard, guardLabel, guard->image());
    engine::Label* autoLabel = nullptr;
    UI::CustomButton* autoButton = ShellLayout::Button(canvas, "AutoBattleButton", AutoPosition, AutoSize,
                                                       "ui_button_secondary", "", 26, &autoLabel);
    // The tick box takes the left of the 170 wide button, x from -76 to -32, and the label is
    // moved 24 to the right to make room for it.
    engine::Image* autoTick = CollectingLayout::TickBox(autoButton->transform(), {-54, 0}, 44);
    autoLabel->transform()->SetLocalPosition({24, 2, 0});
    auto* autoBattle = autoButton->gameObject()->AddComponent<Dungeon::AutoBattleButton>();
    autoBattle->SetParts(processor, autoButton, autoTick, autoLabel);

    engine::RectTransform* rewardNode = ShellLayout::Node(canvas, "RewardEffectDisplayer", {0, 600}, {600, 50});
    ShellLayout::Picture(rewardNode, "ui_plate", true)->SetRaycastTarget(false);
    engine::Label* rewardLabel = ShellLayout::Text(ShellLayout::Node(rewardNode->transform(), "Label", {0, 0}, {580, 44}), "", 26);
    rewardNode->gameObject()->AddComponent<Store::RewardEffectDisplayer>()->SetLabel(rewardLabel);

    UI::CustomButton* rewardButton = ShellLayout::Button(canvas, "RewardButton", RewardPosition, RewardSize,
                                                         "ui_button_primary", "RewardButton/Quest", 26);
    auto* reward = rewardButton->gameObject()->AddComponent<Marquet::Reward::RewardButton>();
    reward->SetScene(Marquet::Reward::RewardButton::Scene::Quest);

    // The manager hides the banner when it initialises and plays it as a battle begins.
    Store::QuestStartEffect* banner = CollectingTemplates::BuildQuestStartEffect(canvas);
    Main::SceneTabBar* tabBar = Main::SceneTabBarBuilder::Build(canvas);
    Common::Event::StoryTemplates::CreateEventScreen(canvas);

    GameObject* managerGo = GameObject::Create("CollectingSceneManager");
    managerGo->AddComponent<Common::MainSceneLoader>();
    auto* manager = managerGo->AddComponent<CollectingSceneManager>();
    // Filled by position, so the order must match Parts. OnInitialize binds the upgrade button
    // from these, so they have to be set before it runs.
    manager->SetParts({uiPanels->gameObject(), upgrade, playerFigure->gameObject(), information, field, processor, guard,
                       autoBattle, banner, reward, notice->gameObject(), tabBar});
    // Last, once the processor, the buttons that hold it and the manager are wired.
    processorGo->SetActive(true);
}

} // namespace

// Templates go in ahead of the scene because Build loads from them, the drop item for one.
void CollectingScene::Register() {
    Dungeon::BattleTemplates::Register();
    CollectingTemplates::Register();
    // The scene's event screen plays the quest tutorials.
    Common::Event::StoryTemplates::Register();
    engine::SceneManager::RegisterGlobal(CollectingSceneManager::SceneName, &Build);
}

} // namespace Korvane::Scripts::Scenes::Collecting
