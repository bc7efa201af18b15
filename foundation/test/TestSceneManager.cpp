/*
 * Shows one monster at a time with its name, and builds the bare scene of camera, canvas and label
 * that this needs. Registering only stores the recipe; the objects are made when the scene is
 * built, and the manager then spawns the first monster as it wakes. The debug entry reads and sets
 * the store's money directly in the save.
 */
#include "foundation/test/TestSceneManager.h"

#include <string>

#include "data/master/MD.h"
#include "data/rules/Money.h"
#include "data/save/Save.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AddressableManager.h"

namespace Korvane::Scripts::Scenes::Test {

void TestSceneManager::Awake() {
    // The buttons are optional: the scene built by Register passes null for them, so there waking
    // only spawns the monster.
    if (_testButton1) {
        _testButton1->OnClickAsObservable()
            .Subscribe([](engine::Unit) { SaveData::Save::WriteByteStringJson(SaveData::Save::ReadByteStringJson()); })
            .AddTo(this);
    }
    if (_testButton2) _testButton2->OnClickAsObservable().Subscribe([](engine::Unit) {}).AddTo(this);
    Spawn(1);
}

void TestSceneManager::Spawn(int id) {
    // Ids are taken to run from 1 up to the number of monster records.
    const int n = static_cast<int>(MasterData::MD::Monster().GetAllData().size());
    // Out-of-range ids go to the opposite end and are not wrapped by remainder: with 12 monsters,
    // 0 and -3 both give 12, while 13 and 20 both give 1.
    if (id <= 0) id = n;
    else if (id > n) id = 1;
    // The old monster has to be destroyed immediately, because the loop waits for the child count
    // to fall; a deferred destroy would keep it spinning.
    if (_spawnPoint) {
        while (_spawnPoint->childCount() > 0) engine::DestroyImmediate(_spawnPoint->GetChild(0)->gameObject());
    }
    // Cleared before loading, so a failed load does not leave the previous monster recorded as the
    // current one.
    _monsterAnimationPlayer = nullptr;
    try {
        const auto* prefab =
            Utility::AddressableManager::LoadPrefab<engine::Transform>(engine::Format("Prefabs/Monster_{0}.prefab", id));
        engine::Transform* copy = engine::Instantiate(*prefab, _spawnPoint.get(), false);
        copy->SetLocalPosition({0, 0, 0});
        _monsterAnimationPlayer = copy->gameObject();
    } catch (const engine::AssetError&) {
        // A monster without a template yet: the scene names it and shows nothing.
    }
    // Reached after a missing template as well, so the id and the name still move on to the
    // requested monster.
    _monsterId = id;
    if (_nameLabel) _nameLabel->SetText(engine::Format("Monster_{0}", id));
}

int TestDebugMenu::Money() { return SaveData::Save::Store().GetMoney().IntValue(); }

void TestDebugMenu::SetMoney(int value) { SaveData::Save::Store().SetMoney(Common::Money(value)); }

void TestSceneManager::Register() {
    engine::SceneManager::RegisterGlobal(SceneName, [](engine::Scene&) {
        engine::GameObject* cameraGo = engine::GameObject::Create("Main Camera");
        cameraGo->SetTag(engine::Camera::MainCameraTag);
        cameraGo->transform()->SetPosition({0, 0, -10});
        auto* camera = cameraGo->AddComponent<engine::Camera>();
        auto* canvasGo = engine::GameObject::Create("Canvas");
        auto* canvas = canvasGo->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        engine::GameObject* root = engine::GameObject::Create("TestSceneManager");
        // Kept inactive while it is assembled, so Awake waits for the activation at the end and
        // finds the spawn point and label already set.
        root->SetActive(false);
        auto* spawn = engine::GameObject::Create("SpawnPoint", root->transform());
        auto* labelGo = engine::GameObject::Create("Name", canvasGo->transform());
        labelGo->AddComponent<engine::RectTransform>()->SetSizeDelta({600, 80});
        auto* label = labelGo->AddComponent<engine::Label>();
        auto* manager = root->AddComponent<TestSceneManager>();
        manager->SetParts(spawn->transform(), label, nullptr, nullptr, nullptr);
        root->SetActive(true);
    });
}

} // namespace Korvane::Scripts::Scenes::Test
