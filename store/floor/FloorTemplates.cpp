/*
 * Builds in code the object trees of the store floor: templates for visitors, coins and pick-ups,
 * and the live floor that uses them. Register ties each path to a builder, and LoadPrefab then
 * fetches templates by those paths, so registration comes first. BuildFloor creates each working
 * object inactive, hands it its parts and activates it, going from the route finder to the
 * customer spawner. The Floor it returns holds plain pointers to objects living under the given
 * parent.
 */
#include "store/floor/FloorTemplates.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AddressableManager.h"
#include "foundation/SpriteManager.h"
#include "foundation/animation/SimpleSpriteAnimator.h"
#include "foundation/animation/SpriteCharacterAnimator.h"
#include "foundation/ui/CustomButton.h"
#include "foundation/ui/TemplateLayout.h"
#include "foundation/ui/UiKitTemplates.h"
#include "store/floor/BonusCustomer.h"
#include "store/floor/Customer.h"
#include "store/floor/SalesCoinController.h"
#include "store/floor/SalesEnergyController.h"
#include "store/floor/SalesPopularityController.h"

namespace Korvane::Scripts::Scenes::Store {

namespace {

using engine::GameObject;
using engine::Vector3;
using Utility::SimpleSpriteAnimator;

engine::SpriteRenderer* AddPicture(GameObject* go, const std::string& sprite, engine::SortingLayer layer, int order) {
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(Utility::SpriteManager::GetAtlasSprite(sprite));
    renderer->SetSortingLayer(layer);
    renderer->SetSortingOrder(order);
    return renderer;
}

// Pointers into the tree under the root given to BuildWalker; the root owns the parts, so they are
// valid only as long as it is.
struct Walker {
    engine::SpriteRenderer* body;
    Common::SpriteCharacterAnimator* animator;
    CustomerMover* mover;
    CustomerMessagePopper* popper;
};

// Body, walk animation, mover and balloon: what every visitor has.
Walker BuildWalker(GameObject* root) {
    // The picture sits on a child while mover, animator and popper sit on the root. The mover
    // shifts the root's transform, so body, balloon and any touch target travel together.
    auto* bodyGo = GameObject::Create("Body", root->transform());
    // Only the first picture, in place until the animator or a builder sets another.
    auto* body = AddPicture(bodyGo, "chara_1_down_1", engine::SortingLayer::Default, FloorTemplates::WalkerOrder);
    auto* frames = bodyGo->AddComponent<SimpleSpriteAnimator>();
    frames->SetRenderer(body);
    frames->SetDelayPerFrame(0.15f);
    auto* animator = root->AddComponent<Common::SpriteCharacterAnimator>();
    animator->SetAnimator(frames);
    auto* mover = root->AddComponent<CustomerMover>();
    auto* popper = root->AddComponent<CustomerMessagePopper>();
    popper->SetMessageBalloon(UI::UiKitTemplates::BuildDotMessageBalloon(root->transform(), FloorTemplates::BalloonHeight));
    return {body, animator, mover, popper};
}

std::unique_ptr<GameObject> BuildCustomer() {
    // The detached root is returned as a unique_ptr, so ownership passes to the caller, while the
    // component pointers given to SetParts stay valid because they belong to the same tree.
    auto root = GameObject::CreateDetached("Customer");
    const Walker walker = BuildWalker(root.get());
    // The touch target: a clear image the size of the body on a canvas in the world.
    auto* touch = GameObject::Create("Touch", root->transform());
    UI::TemplateLayout::Rect(touch, FloorTemplates::BodySize);
    auto* canvas = touch->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    canvas->SetSortingLayer(engine::SortingLayer::Default);
    // The same layer and order as the body's picture, so the touch area sorts along with the
    // walker it belongs to.
    canvas->SetSortingOrder(FloorTemplates::WalkerOrder);
    auto* image = touch->AddComponent<engine::Image>();
    // Alpha 0 hides the image, yet it remains the graphic the button works with.
    image->SetColor({1, 1, 1, 0});
    auto* button = touch->AddComponent<UI::CustomButton>();
    button->SetImage(image);
    // The touch area keeps its size while it is pressed.
    button->SetScaleOnPressed(false);
    auto* customer = root->AddComponent<Customer>();
    customer->SetParts(walker.body, walker.animator, walker.mover, walker.popper, button);
    return root;
}

std::unique_ptr<GameObject> BuildBonusCustomer() {
    auto root = GameObject::CreateDetached("BonusCustomer");
    const Walker walker = BuildWalker(root.get());
    // Replaces the picture BuildWalker has just set. This tree gets no Touch child, so the bonus
    // customer has no button to pass on.
    walker.body->SetSprite(Utility::SpriteManager::GetAtlasSprite("chara_17_down_1"));
    root->AddComponent<BonusCustomer>()->SetParts(walker.animator, walker.mover, walker.popper);
    return root;
}

std::unique_ptr<GameObject> BuildSalesCoin() {
    auto root = GameObject::CreateDetached("SalesCoin");
    auto* renderer = AddPicture(root.get(), "shop_coin_gold_0", engine::SortingLayer::Default, FloorTemplates::CoinOrder);
    auto* frames = root->AddComponent<SimpleSpriteAnimator>();
    frames->SetRenderer(renderer);
    frames->SetDelayPerFrame(0.08f);
    auto* collider = root->AddComponent<engine::CircleCollider2D>();
    collider->SetIsTrigger(true);
    collider->SetRadius(FloorTemplates::CoinRadius);
    // The template's collider is off, so a copy triggers nothing until its collider is switched
    // on.
    collider->SetEnabled(false);
    root->AddComponent<Coins::SalesCoinController>()->SetParts(frames, collider, renderer);
    return root;
}

// TController has to offer SetSpriteRenderer. The controller goes on the root and the picture on a
// child, in the UI layer, whereas coins are drawn in the Default layer.
template <class TController>
std::unique_ptr<GameObject> BuildPickup(const char* name, const char* sprite) {
    auto root = GameObject::CreateDetached(name);
    auto* image = GameObject::Create("Image", root->transform());
    auto* renderer = AddPicture(image, sprite, engine::SortingLayer::UI, FlyingPickup::SortingOrder);
    root->AddComponent<TController>()->SetSpriteRenderer(renderer);
    return root;
}

// Made inactive, given its parts, then started, so its first look already sees them.
template <class T>
T* Place(const char* name, engine::Transform* parent) {
    auto* go = GameObject::Create(name, parent);
    // Set before the component is added, which holds back its Awake until Start; parts handed over
    // in between are therefore in place when it runs.
    go->SetActive(false);
    return go->AddComponent<T>();
}

// Has to follow the last setter. CustomerSpawner, for example, spawns a visitor in its Awake and
// would find neither templates nor route finder if it were activated earlier.
void Start(engine::Component* c) { c->gameObject()->SetActive(true); }

engine::Transform* Point(const char* name, engine::Transform* parent, Vector3 at) {
    auto* go = GameObject::Create(name, parent);
    // Sets the position itself and not an offset from the parent, so layout values are read as
    // world coordinates.
    go->transform()->SetPosition(at);
    return go->transform();
}

} // namespace

// Both public builders call this before their first LoadPrefab, so neither depends on the other
// having run.
void FloorTemplates::Register() {
    engine::TemplateRegistry::RegisterGlobal(CustomerPath, &BuildCustomer);
    engine::TemplateRegistry::RegisterGlobal(BonusCustomerPath, &BuildBonusCustomer);
    engine::TemplateRegistry::RegisterGlobal(SalesCoinPath, &BuildSalesCoin);
    engine::TemplateRegistry::RegisterGlobal(SalesPopularityPath, [] {
        return BuildPickup<Popularitys::SalesPopularityController>("SalesPopularity", "shop_pickup_popularity");
    });
    engine::TemplateRegistry::RegisterGlobal(SalesEnergyPath, [] {
        return BuildPickup<Energys::SalesEnergyController>("SalesEnergy", "shop_pickup_energy");
    });
}

// The order follows the dependencies: the coin spawner needs the drop area and the collector, and
// the customer spawner needs the route finder. The customer spawner comes last because it brings
// visitors as soon as it is active, and by then the rest of the floor is running.
FloorTemplates::Floor FloorTemplates::BuildFloor(engine::Transform* parent, ItemTableManager* tableManager,
                                                 const Layout& layout, engine::Transform* popularityGauge,
                                                 engine::Transform* energyGauge) {
    Register();
    Floor floor;
    // Pick-ups and coins share the world's own space: everything sits at the origin, unscaled.
    auto* root = GameObject::Create("Floor", parent);
    root->transform()->SetPosition({0, 0, 0});

    floor.routeFinder = Place<CustomerRouteFinder>("CustomerRouteFinder", root->transform());
    auto* points = floor.routeFinder->transform();
    floor.routeFinder->SetPoints(Point("RightExitPoint", points, layout.rightExit), Point("LeftExitPoint", points, layout.leftExit),
                                 Point("ShopEnterPoint", points, layout.shopEnter), Point("ShopExitPoint", points, layout.shopExit),
                                 Point("TableFrontPoint1", points, layout.tableFront1),
                                 Point("TableFrontPoint2", points, layout.tableFront2));
    // The lambda outlives this call, so it keeps a Ref and not the raw pointer. Once the table
    // manager is gone, every table reads as the origin.
    engine::Ref<ItemTableManager> tables = tableManager;
    floor.routeFinder->SetTablePointSource([tables](int tableId) {
        return tables ? tables->GetTablePoint(tableId) : Vector3{};
    });
    Start(floor.routeFinder);

    // Built by hand instead of with Place, since the collider has to be on the same object and is
    // handed to the collector before activation.
    auto* collectorGo = GameObject::Create("SalesCoinCollector", root->transform());
    collectorGo->SetActive(false);
    auto* collectorArea = collectorGo->AddComponent<engine::CircleCollider2D>();
    collectorArea->SetIsTrigger(true);
    collectorArea->SetRadius(CollectorRadius);
    floor.coinCollector = collectorGo->AddComponent<Coins::SalesCoinCollector>();
    floor.coinCollector->SetCollider(collectorArea);
    Start(floor.coinCollector);

    auto* dropGo = GameObject::Create("CoinDropArea", root->transform());
    auto* dropRect = dropGo->AddComponent<engine::RectTransform>();
    // With the pivot in the middle, the position below is the centre of the area: a width of 200
    // centred at x 50 spans -50 to 150.
    dropRect->SetPivot({0.5f, 0.5f});
    dropRect->SetSizeDelta(layout.dropArea.size());
    dropGo->transform()->SetPosition({layout.dropArea.center().x, layout.dropArea.center().y, 0});
    floor.coinSpawner = Place<Coins::SalesCoinSpawner>("SalesCoinSpawner", root->transform());
    // The template comes by its registered path, while the drop area and the collector are the
    // live objects made above.
    floor.coinSpawner->SetParts(Utility::AddressableManager::LoadPrefab<Coins::SalesCoinController>(SalesCoinPath),
                                tableManager, dropRect, floor.coinCollector);
    Start(floor.coinSpawner);

    auto* effectGo = GameObject::Create("SalesCoinPickEffectPlayer", root->transform());
    // Inactive until the canvas, the text and the player are all there, because the player is
    // given the text through SetOriginal only after it has been added.
    effectGo->SetActive(false);
    auto* effectCanvas = effectGo->AddComponent<engine::Canvas>();
    effectCanvas->SetRenderMode(engine::Canvas::RenderMode::WorldSpace);
    effectCanvas->SetSortingLayer(engine::SortingLayer::UI);
    effectCanvas->SetSortingOrder(CoinOrder + 1);
    auto* textGo = GameObject::Create("Text", effectGo->transform());
    UI::TemplateLayout::Rect(textGo, {160, 48});
    auto* text = UI::TemplateLayout::Text(textGo, 30, {1.0f, 0.92f, 0.55f, 1}, false);
    floor.coinPickEffect = effectGo->AddComponent<Coins::SalesCoinPickEffectPlayer>();
    floor.coinPickEffect->SetOriginal(text);
    Start(floor.coinPickEffect);

    floor.popularitySpawner = Place<Popularitys::SalesPopularitySpawner>("SalesPopularitySpawner", root->transform());
    // Unlike the coin spawner, this one and the energy spawner also take a gauge transform from
    // the caller, and they get the table manager in a separate call; both calls must come before
    // Start.
    floor.popularitySpawner->SetPickup(
        Utility::AddressableManager::LoadPrefab<Popularitys::SalesPopularityController>(SalesPopularityPath), popularityGauge);
    floor.popularitySpawner->SetTableManager(tableManager);
    Start(floor.popularitySpawner);

    floor.energySpawner = Place<Energys::SalesEnergySpawner>("SalesEnergySpawner", root->transform());
    floor.energySpawner->SetPickup(Utility::AddressableManager::LoadPrefab<Energys::SalesEnergyController>(SalesEnergyPath),
                                   energyGauge);
    floor.energySpawner->SetTableManager(tableManager);
    Start(floor.energySpawner);

    floor.customerSpawner = Place<CustomerSpawner>("CustomerSpawner", root->transform());
    // The spawner keeps bare pointers to these two templates, so they must outlive it.
    floor.customerSpawner->SetParts(floor.routeFinder, Utility::AddressableManager::LoadPrefab<Customer>(CustomerPath),
                                    Utility::AddressableManager::LoadPrefab<BonusCustomer>(BonusCustomerPath));
    Start(floor.customerSpawner);
    return floor;
}

// Works without a floor: it registers the templates itself and uses the same energy pick-up
// template as the floor's energy spawner, but it is given no table manager.
Energys::RewardEnergySpawner* FloorTemplates::BuildRewardEnergySpawner(engine::Transform* parent,
                                                                      engine::Transform* energyGauge) {
    Register();
    auto* spawner = Place<Energys::RewardEnergySpawner>("RewardEnergySpawner", parent);
    // Puts the spawner at the world origin wherever the parent stands, matching the floor root,
    // and does so before activation.
    spawner->transform()->SetPosition({0, 0, 0});
    spawner->SetPickup(Utility::AddressableManager::LoadPrefab<Energys::SalesEnergyController>(SalesEnergyPath),
                       energyGauge);
    Start(spawner);
    return spawner;
}

} // namespace Korvane::Scripts::Scenes::Store
