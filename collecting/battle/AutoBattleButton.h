/*
 * Declares the toggle component, which joins a button, its check mark and its label to the
 * battle's state and keeps the current setting between messages.
 */
#pragma once

#include "collecting/battle/BattleProcessor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Dungeon {

// The auto-battle toggle of cleared dungeons: double game speed, and with auto collection
// unlocked the collector gathers by itself. Remembered per dungeon.
class AutoBattleButton : public CustomMonoBehaviour {
public:
    static constexpr float AutoTimeScale = 2.0f;

    AutoBattleButton() = default;
    // Copies the parts but not _isOn or _dungeonId, so a copy begins switched off and with no
    // dungeon to save for.
    AutoBattleButton(const AutoBattleButton& other)
        : CustomMonoBehaviour(other), _battleProcessor(other._battleProcessor), _button(other._button),
          _checkImage(other._checkImage), _label(other._label) {}

    void SetParts(BattleProcessor* processor, UI::CustomButton* button, engine::Image* checkImage, engine::Label* label);
    void OnStartBattle(int dungeonId);
    bool IsOn() const { return _isOn; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetOn();
    void SetOff();
    void ToggleAutoBattle();

    engine::Ref<BattleProcessor> _battleProcessor;
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::Image> _checkImage;
    engine::Ref<engine::Label> _label;
    bool _isOn = false;
    // The dungeon whose setting is saved at battle end; 0 means there is none, and nothing is
    // saved.
    int _dungeonId = 0;
};

} // namespace Korvane::Scripts::Scenes::Dungeon
