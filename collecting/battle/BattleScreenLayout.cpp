/*
 * Creates the battle's objects in code and wires them together. The field and the processor go
 * under the world transform, the two buttons under the canvas. The processor has to exist before
 * the buttons, since both are handed a pointer to it. Build returns plain pointers to objects that
 * belong to the scene.
 */
#include "collecting/battle/BattleScreenLayout.h"

#include "collecting/battle/BattleTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/AddressableManager.h"
#include "foundation/SpriteManager.h"
#include "foundation/LocalizedLabel.h"
#include "foundation/ui/TemplateLayout.h"

namespace Korvane::Scripts::Scenes::Dungeon {

namespace {

using namespace UI::TemplateLayout;

// Curtain size in world units. The frame is 720 wide, so 760 reaches 20 past each side.
constexpr float CoverCurtain = 760.0f;
constexpr engine::Color Ink{0.17f, 0.13f, 0.21f, 1};

BattleField* BuildField(engine::Transform* world) {
    auto* go = engine::GameObject::Create("BattleField", world);
    go->transform()->SetLocalPosition(BattleScreenLayout::FieldPosition);
    auto* field = go->AddComponent<BattleField>();

    auto* background = engine::GameObject::Create("Background", go->transform())->AddComponent<engine::SpriteRenderer>();
    background->SetSortingLayer(engine::SortingLayer::BG);
    background->transform()->SetLocalPosition(BattleScreenLayout::BackgroundPosition);
    auto* ground = engine::GameObject::Create("Ground", go->transform())->AddComponent<engine::SpriteRenderer>();
    ground->SetSortingLayer(engine::SortingLayer::BG);
    ground->transform()->SetLocalPosition(BattleScreenLayout::GroundPosition);

    // The cover: the dungeon's card on a dark curtain wide enough to hide the whole field.
    auto* coverGo = engine::GameObject::Create("Cover", go->transform());
    auto* curtain = engine::GameObject::Create("Curtain", coverGo->transform())->AddComponent<engine::SpriteRenderer>();
    curtain->SetSprite(Utility::SpriteManager::GetAtlasSprite("white_chip"));
    curtain->SetColor(Ink);
    curtain->SetSortingOrder(BattleTemplates::CoverOrder);
    // Stretches the chip to the curtain's size whatever its own pixels: one 4 pixels wide would be
    // scaled by 190. Without a sprite, or with a width of zero, the scale is left alone instead of
    // dividing by zero.
    if (const auto& chip = curtain->sprite(); chip && chip->width() > 0)
        curtain->transform()->SetLocalScale({CoverCurtain / static_cast<float>(chip->width()), CoverCurtain / static_cast<float>(chip->height()), 1});
    auto* cover = coverGo->AddComponent<engine::SpriteRenderer>();
    // One step above the curtain, so the card is drawn in front of it.
    cover->SetSortingOrder(BattleTemplates::CoverOrder + 1);
    // The curtain is a child of this object, so both are hidden and shown together.
    coverGo->SetActive(false);

    field->SetParts(background, cover, ground);
    field->Initialize();
    return field;
}

BattleProcessor* BuildProcessor(engine::Transform* world) {
    // The templates must be registered before the drop item is loaded from its path below, and
    // before the processor loads the battle characters in its first pass.
    BattleTemplates::Register();
    // Kept beside the processor and not under the battle characters, which are destroyed between
    // groups.
    auto* poolParent = engine::GameObject::Create("DropItemPool", world);
    auto* go = engine::GameObject::Create("BattleProcessor", world);
    go->transform()->SetLocalPosition(BattleScreenLayout::ProcessorPosition);
    // Inactive while the components are added and wired, so that none of them runs with its parts
    // unset.
    go->SetActive(false);
    auto* watcher = go->AddComponent<SoldierAttackWatcher>();
    auto* pool = go->AddComponent<DropItemPoolContainer>();
    pool->SetTemplateParts(Utility::AddressableManager::LoadPrefab<DropItem>(BattleTemplates::DropItemPath), poolParent->transform());
    auto* processor = go->AddComponent<BattleProcessor>();
    processor->SetParts(BattleCharacters::AssetPath, watcher, pool);
    go->SetActive(true);
    return processor;
}

UI::CustomButton* BuildGuardButton(engine::Transform* canvas, BattleProcessor* processor) {
    auto* go = engine::GameObject::Create("GuardButton", canvas);
    go->SetActive(false);
    Rect(go, BattleScreenLayout::GuardButtonSize, BattleScreenLayout::GuardButtonPosition);
    auto* image = Picture(go, "battle_guard_button", false);
    auto* button = go->AddComponent<UI::CustomButton>();
    button->SetImage(image);
    auto* labelGo = engine::GameObject::Create("Label", go->transform());
    // Measured from the button's centre, the label covers y from -98 to -50, a strip along the
    // bottom of the 200 high button.
    Rect(labelGo, {200, 48}, {0, -74});
    auto* label = Text(labelGo, 32, {1, 1, 1, 1}, false);
    labelGo->AddComponent<Common::LocalizedLabel>()->SetKey("Collecting/Guard");
    go->AddComponent<GuardButton>()->SetParts(processor, button, label, image);
    return button;
}

AutoBattleButton* BuildAutoButton(engine::Transform* canvas, BattleProcessor* processor) {
    auto* go = engine::GameObject::Create("AutoBattleButton", canvas);
    go->SetActive(false);
    Rect(go, BattleScreenLayout::AutoButtonSize, BattleScreenLayout::AutoButtonPosition);
    auto* image = Picture(go, "battle_auto_box", false);
    auto* button = go->AddComponent<UI::CustomButton>();
    button->SetImage(image);
    auto* tickGo = engine::GameObject::Create("Check", go->transform());
    // Measured from the centre of the 240 wide box, the tick covers x from -102 to -54 and the
    // label below from -56 to 112, so widening either one makes them collide.
    Rect(tickGo, {48, 48}, {-78, 2});
    auto* tick = Picture(tickGo, "battle_auto_tick", false);
    // Lets a tap on the tick reach the button's own picture underneath.
    tick->SetRaycastTarget(false);
    auto* labelGo = engine::GameObject::Create("Label", go->transform());
    Rect(labelGo, {168, 60}, {28, 2});
    auto* label = Text(labelGo, 26, {1, 1, 1, 1}, false);
    auto* toggle = go->AddComponent<AutoBattleButton>();
    toggle->SetParts(processor, button, tick, label);
    return toggle;
}

} // namespace

BattleScreenParts BattleScreenLayout::Build(engine::Transform* world, engine::Transform* canvas) {
    BattleScreenParts parts;
    parts.Field = BuildField(world);
    parts.Processor = BuildProcessor(world);
    parts.GuardButtonObject = BuildGuardButton(canvas, parts.Processor);
    parts.AutoBattle = BuildAutoButton(canvas, parts.Processor);
    return parts;
}

} // namespace Korvane::Scripts::Scenes::Dungeon
