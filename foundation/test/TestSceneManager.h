#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Test {

// A developer's scene, reached only from the command line: a save round trip and one monster of
// the quest shown at a spawn point.
class TestSceneManager : public CustomMonoBehaviour {
public:
    static constexpr const char* SceneName = "TestScene";
    static void Register();

    // Any id: 0 or less shows the last monster, past the last the first.
    void Spawn(int id);
    int monsterId() const { return _monsterId; }

    void SetParts(engine::Transform* spawnPoint, engine::Label* nameLabel, UI::CustomButton* button1,
                  UI::CustomButton* button2, UI::CustomButton* button3) {
        _spawnPoint = spawnPoint;
        _nameLabel = nameLabel;
        _testButton1 = button1;
        _testButton2 = button2;
        _testButton3 = button3;
    }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Transform> _spawnPoint;
    engine::Ref<engine::Label> _nameLabel;
    engine::Ref<UI::CustomButton> _testButton1;
    engine::Ref<UI::CustomButton> _testButton2;
    engine::Ref<UI::CustomButton> _testButton3;
    engine::Ref<engine::GameObject> _monsterAnimationPlayer;
    int _monsterId = 0;
};

// An entry of a runtime debug menu: the store's money to read and set.
class TestDebugMenu {
public:
    std::string Message = "Hello World";
    static int Money();
    static void SetMoney(int value);
    void DebugTest() {}
};

} // namespace Korvane::Scripts::Scenes::Test

namespace Korvane::Scripts::Scenes::Debug {

class DebugFeverStarter : public CustomMonoBehaviour {};
class DebugSceneTransition : public CustomMonoBehaviour {};

} // namespace Korvane::Scripts::Scenes::Debug
