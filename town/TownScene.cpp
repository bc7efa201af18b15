/*
 * Builds the town screen in code and registers it, with the templates it relies on, under the
 * scene's name. Build lays out the canvas, then the town node with the map, the shops, the energy
 * counter and the reward button, then the tab bar and the story event screen. Last comes the
 * manager object, which receives the tab bar and the reward button and is returned. The town node
 * stays inactive from its creation until the manager has its parts.
 */
#include "town/TownScene.h"

#include <string>

#include "data/master/MD.h"
#include "engine/core/Scene.h"
#include "foundation/MainSceneLoader.h"
#include "foundation/ShellLayout.h"
#include "foundation/SpriteManager.h"
#include "foundation/effects/NewMark.h"
#include "foundation/status/StatusDisplayers.h"
#include "foundation/tabbar/SceneTabBarBuilder.h"
#include "services/reward/RewardButton.h"
#include "store/floor/FloorTemplates.h"
#include "story/StoryTemplates.h"
#include "town/TownLayout.h"
#include "town/TownSceneManager.h"
#include "town/map/ShopButton.h"
#include "town/map/ShopButtonTimeBalloon.h"
#include "town/making/MakingItemReceiveWindow.h"
#include "town/making/MakingSelectTemplates.h"
#include "town/making/MakingWindowTemplate.h"
#include "town/making/ShopMakingTimeDisplayer.h"
#include "town/recipes/RecipeListTemplates.h"
#include "town/shop/ShopScreenTemplate.h"

namespace Korvane::Scripts::Scenes::Town {

namespace {

using Common::ShellLayout;
using engine::RectTransform;
using engine::Vector2;

constexpr engine::Color Grass = engine::Color::FromRgba32(166, 212, 90);
// Each shop stands on its plot of the map, in shop-id order.
constexpr Vector2 ShopPlaces[] = {{-170, 300}, {170, 120}, {-170, -80}, {170, -280}};
constexpr Vector2 ShopButtonSize{240, 240};
constexpr float ShopIconSize = 190;
constexpr Vector2 NamePlateSize{300, 52};
constexpr Vector2 BalloonSize{190, 62};
constexpr float BalloonY = 150;
constexpr Vector2 EnergyPlace{210, 590};
constexpr Vector2 RewardPlace{-250, 590};

// Builds one shop of the map: picture button, name plate, new mark and making-time balloon, all
// under one root so that they move together with the place. The id is part of the sprite name, so
// each shop needs an icon_town_shop_ picture of its own.
void ShopPlace(engine::Transform* map, int shopId, Vector2 at) {
    RectTransform* root = ShellLayout::Node(map, "ShopButton" + std::to_string(shopId), at, ShopButtonSize);
    RectTransform* node = ShellLayout::Node(root, "ButtonNode", {0, 10}, {ShopIconSize, ShopIconSize});
    engine::Image* icon = ShellLayout::Picture(node, "icon_town_shop_" + std::to_string(shopId));
    icon->SetPreserveAspect(true);
    auto* button = node->gameObject()->AddComponent<UI::CustomButton>();
    button->SetImage(icon);

    RectTransform* plate = ShellLayout::Node(root, "NamePlate", {0, -100}, NamePlateSize);
    ShellLayout::Picture(plate, "ui_plate", true)->SetRaycastTarget(false);
    // The text box is 280 by 44, which leaves a margin inside the 300 by 52 plate.
    engine::Label* label = ShellLayout::Text(ShellLayout::Node(plate, "Name", {0, 0}, NamePlateSize - Vector2{20, 8}),
                                             "", 22, engine::Color::white());
    label->SetEnableWordWrapping(false);

    RectTransform* mark = ShellLayout::Node(root, "NewMark", {86, 92}, {72, 40});
    ShellLayout::Picture(mark, "ui_new_mark")->SetRaycastTarget(false);
    mark->gameObject()->AddComponent<Common::NewMark>();
    root->gameObject()->AddComponent<ShopButton>()->SetParts(
        {shopId, node->gameObject(), icon, label, button, mark->gameObject()});

    // The balloon hangs on the root, outside the ButtonNode that ShopButton is given, so hiding
    // that node would not hide the balloon.
    RectTransform* balloon = ShellLayout::Node(root, "TimeBalloon", {0, BalloonY}, BalloonSize);
    engine::Image* body = ShellLayout::Picture(balloon, "ui_time_balloon", true);
    body->SetRaycastTarget(false);
    engine::Image* tail = TownLayout::Icon(balloon, "Tail", {0, -38}, {34, 24}, "ui_time_balloon_tail");
    engine::Label* time = ShellLayout::Text(ShellLayout::Node(balloon, "Time", {0, 0}, BalloonSize - Vector2{16, 8}),
                                            "", 30);
    auto* displayer = balloon->gameObject()->AddComponent<Store::ShopMakingTimeDisplayer>();
    displayer->SetTimeLabel(time);
    balloon->gameObject()->AddComponent<ShopButtonTimeBalloon>()->SetParts(shopId, displayer, body, tail);
}

} // namespace

engine::GameObject* TownScene::Build() {
    engine::Transform* canvas = ShellLayout::CameraAndCanvas(Grass);
    // Built asleep: the parts wake together once every field is set.
    RectTransform* town = ShellLayout::Stretch(canvas, "Town");
    town->gameObject()->SetActive(false);

    engine::Image* map = ShellLayout::Picture(ShellLayout::Stretch(town, "Map"), "");
    map->SetSprite(Utility::SpriteManager::GetSprite("town_map"));
    // Takes no raycasts, so the map cannot catch taps meant for something else.
    map->SetRaycastTarget(false);
    // Ids start at 1: the first place, {-170, 300}, is shop 1 and the fourth is shop 4. Reordering
    // ShopPlaces moves the shops, and a fifth entry would build a shop 5.
    int shopId = 1;
    for (Vector2 at : ShopPlaces) ShopPlace(town, shopId++, at);

    RectTransform* energy = ShellLayout::Node(town, "EnergyDisplayer", EnergyPlace, {250, 66});
    ShellLayout::Picture(energy, "ui_plate", true)->SetRaycastTarget(false);
    TownLayout::Icon(energy, "Icon", {-92, 0}, {52, 52}, "icon_energy");
    engine::Label* energyLabel =
        ShellLayout::Text(ShellLayout::Node(energy, "Value", {26, 0}, {170, 56}), "", 32, engine::Color::white());
    energy->gameObject()->AddComponent<Common::EnergyDisplayer>()->SetLabel(energyLabel);

    // The energy icon stands left of the caption, not on it.
    engine::Label* rewardLabel = nullptr;
    // Button hands the caption label back through rewardLabel, which is needed right below to move
    // and narrow it.
    UI::CustomButton* reward = TownLayout::Button(town, "RewardButton", RewardPlace, {200, 90}, "ui_button_secondary",
                                                  "RewardButton/Town", 28, &rewardLabel);
    auto* rewardLabelNode = static_cast<RectTransform*>(rewardLabel->transform());
    // The 48 wide icon around x -62 ends at -38 and the 122 wide caption around x 25 starts at
    // -36, so 2 units stay between them.
    rewardLabelNode->SetAnchoredPosition({25, 2});
    rewardLabelNode->SetSizeDelta({122, 70});
    TownLayout::Icon(reward->transform(), "Icon", {-62, 2}, {48, 48}, "icon_energy");
    auto* rewardButton = reward->gameObject()->AddComponent<Marquet::Reward::RewardButton>();
    rewardButton->SetScene(Marquet::Reward::RewardButton::Scene::Town);

    // The reward's energy flies from the middle of the screen to the energy counter.
    Store::FloorTemplates::BuildRewardEnergySpawner(nullptr, energy->transform());

    Main::SceneTabBar* tabBar = Main::SceneTabBarBuilder::Build(canvas);
    Common::Event::StoryTemplates::CreateEventScreen(canvas);

    // The manager, the tab bar and the event screen stand outside the town node, so its being
    // inactive does not cover them.
    engine::GameObject* managerGo = engine::GameObject::Create("TownSceneManager");
    managerGo->AddComponent<Common::MainSceneLoader>();
    managerGo->AddComponent<TownSceneManager>()->SetParts(tabBar, rewardButton);
    town->gameObject()->SetActive(true);
    return managerGo;
}

// The templates are registered ahead of the scene. Build does not run here but when the registered
// callback is called, and the manager object it returns is dropped there.
void TownScene::Register() {
    Common::Event::StoryTemplates::Register();
    Store::MakingWindowTemplate::Register();
    Store::MakingSelectTemplates::Register();
    Store::RecipeListTemplates::Register();
    ShopScreenTemplate::Register();
    _03_Town::Shop::Making::MakingItemReceiveWindow::RegisterTemplate();
    engine::SceneManager::RegisterGlobal(Name, [](engine::Scene&) { Build(); });
}

} // namespace Korvane::Scripts::Scenes::Town
