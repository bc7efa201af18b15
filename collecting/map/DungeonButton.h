#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Collecting {

// A dungeon on the world map: the first tap selects it, the second chooses it. A locked dungeon's
// button stays hidden for the whole scene; the others keep listening while hidden.
class DungeonButton : public CustomMonoBehaviour {
public:
    struct Parts {
        int dungeonId = 0;
        engine::Image* icon = nullptr;
        engine::Label* name = nullptr;
        UI::CustomButton* button = nullptr;
        engine::Transform* stars = nullptr;
        engine::GameObject* frame = nullptr;
        engine::GameObject* newMark = nullptr;
    };

    void SetParts(const Parts& parts);
    void OnSelect();
    void SetupStars();

    int dungeonId() const { return _dungeonId; }
    UI::CustomButton* button() const { return _button.get(); }
    bool IsSelected() const { return _frameNode && _frameNode->activeSelf(); }
    engine::GameObject* newMark() const { return _newMark.get(); }

protected:
    void Awake() override;

private:
    void ShowName();

    int _dungeonId = 0;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _nameLabel;
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::Transform> _starsNode;
    engine::Ref<engine::GameObject> _frameNode;
    engine::Ref<engine::GameObject> _newMark;
};

} // namespace Korvane::Scripts::Scenes::Collecting
