/*
 * Declares the map panel for the selected dungeon, together with the parts it is built from and
 * the state it keeps between messages. SetParts comes first, then Initialize, which finds the
 * slots and subscribes; from then on messages drive the panel. The dungeon it shows is borrowed
 * and is null while the panel is closed.
 */
#pragma once

#include <vector>

#include "collecting/map/DungeonItemButton.h"
#include "data/master/DungeonData.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/PointerDownTrigger.h"

namespace Korvane::Scripts::Scenes::Store {

// The panel of the selected dungeon on the map: its name, level and the items found there. A tap
// beside it deselects the dungeon.
class SelectedDungeonInformationWindow : public CustomMonoBehaviour {
public:
    // Seconds for the fade and the rise, which run together.
    static constexpr float ShowDuration = 0.2f;
    // Distance below the rest position at which the opening starts.
    static constexpr float ShowRise = 20;

    struct Parts {
        engine::Label* name = nullptr;
        engine::Label* level = nullptr;
        UI::PointerDownTrigger* background = nullptr;
        engine::Transform* items = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;
        engine::GameObject* window = nullptr;
    };

    SelectedDungeonInformationWindow() = default;
    // Copies the part references alone. The dungeon, slots, tween and rest position start empty,
    // so a copy needs its own Initialize.
    SelectedDungeonInformationWindow(const SelectedDungeonInformationWindow& other)
        : CustomMonoBehaviour(other), _nameLabel(other._nameLabel), _levelLabel(other._levelLabel),
          _backgroundImage(other._backgroundImage), _itemsNode(other._itemsNode), _canvasGroup(other._canvasGroup),
          _windowNode(other._windowNode) {}

    void SetParts(const Parts& parts);
    // Collects the item slots, inactive ones too, subscribes, then hides the panel.
    void Initialize();
    void UpdateDungeon(const MasterData::DungeonData& dungeonData);
    // Expects the slots that Initialize collected; without them it shows no items.
    void SetupItemButtons(const MasterData::DungeonData& dungeonData);
    void Show();
    void Hide();

    // Null before the first selection and again after Hide.
    const MasterData::DungeonData* dungeonData() const { return _dungeonData; }
    const std::vector<engine::Ref<Collecting::DungeonItemButton>>& itemButtons() const { return _itemButtons; }
    engine::CanvasGroup* canvasGroup() const { return _canvasGroup.get(); }
    engine::Label* nameLabel() const { return _nameLabel.get(); }
    UI::PointerDownTrigger* background() const { return _backgroundImage.get(); }
    // True while the opening tween is active, which is not the same as the panel being visible: an
    // open panel at rest is no longer showing in this sense.
    bool IsShowing() const { return _tween.IsActive(); }

private:
    void CompleteTween();

    engine::Ref<engine::Label> _nameLabel;
    engine::Ref<engine::Label> _levelLabel;
    engine::Ref<UI::PointerDownTrigger> _backgroundImage;
    engine::Ref<engine::Transform> _itemsNode;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GameObject> _windowNode;
    // Not owned, so the dungeon data must outlive the time it is shown.
    const MasterData::DungeonData* _dungeonData = nullptr;
    std::vector<engine::Ref<Collecting::DungeonItemButton>> _itemButtons;
    engine::Sequence _tween;
    engine::Vector3 _restPosition{};
    // A separate flag, because a zero vector is itself a possible rest position.
    bool _hasRestPosition = false;
};

} // namespace Korvane::Scripts::Scenes::Store
