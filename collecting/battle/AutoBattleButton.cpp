/*
 * Runs the auto-battle toggle through messages. A press only publishes an on or off message; this
 * class receives it as well, and only then changes the state, the check mark and the game speed,
 * so other listeners hear the same switch. SetParts must come before Awake, which subscribes to
 * the parts it finds. OnStartBattle names the dungeon for which the battle end saves the setting.
 */
#include "collecting/battle/AutoBattleButton.h"

#include "collecting/battle/BattleFeedback.h"
#include "collecting/messages/AutoBattleOffMessage.h"
#include "collecting/messages/AutoBattleOnMessage.h"
#include "collecting/messages/BattleEndMessage.h"
#include "data/save/Save.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"

namespace Korvane::Scripts::Scenes::Dungeon {

using Main::MessageSystem;
using SaveData::Save;
namespace Msg = Collecting::Messages;
using State = BattleProcessor::ProcessState;

void AutoBattleButton::SetParts(BattleProcessor* processor, UI::CustomButton* button, engine::Image* checkImage,
                                engine::Label* label) {
    _battleProcessor = processor;
    _button = button;
    _checkImage = checkImage;
    _label = label;
}

void AutoBattleButton::Awake() {
    if (_label) _label->SetText(::Korvane::StringExtensions::Localized("AutoBattle/Label"));
    SetOff();
    if (_button) {
        _button->OnPointerDownAsObservable()
            .Subscribe([this](engine::Unit) {
                ToggleAutoBattle();
                BattleFeedback::PlaySe(Common::Audio::Se::Select, 0.7f);
            })
            .AddTo(this);
    }
    if (_battleProcessor) {
        // Each battle's collector is new and must hear the setting again.
        _battleProcessor->State()
            .Where([](State s) { return s == State::Battle; })
            .Subscribe([this](State) {
                // The repeated message also comes back to SetOn, whose early return keeps the
                // check mark from popping again.
                if (_isOn) MessageSystem::Publish(Msg::AutoBattleOnMessage::Create());
                else MessageSystem::Publish(Msg::AutoBattleOffMessage::Create());
            })
            .AddTo(this);
    }
    MessageSystem::Receive<Msg::BattleEndMessage>()
        .Subscribe([this](const auto&) {
            if (_dungeonId > 0) {
                // Must be saved before the off message below, which clears _isOn; the other way
                // round, false would be stored each time.
                Save::DungeonStages().SetAutoBattle(_dungeonId, _isOn);
                // A further end message then saves nothing until OnStartBattle sets an id again.
                _dungeonId = 0;
            }
            MessageSystem::Publish(Msg::AutoBattleOffMessage::Create());
        })
        .AddTo(this);
    MessageSystem::Receive<Msg::AutoBattleOnMessage>().Subscribe([this](const auto&) { SetOn(); }).AddTo(this);
    MessageSystem::Receive<Msg::AutoBattleOffMessage>().Subscribe([this](const auto&) { SetOff(); }).AddTo(this);
}

// The time scale belongs to the whole engine, so double speed would otherwise outlast the button.
void AutoBattleButton::OnDestroy() { engine::Engine::Current().SetTimeScale(1.0f); }

void AutoBattleButton::OnStartBattle(int dungeonId) {
    _dungeonId = dungeonId;
    if (Save::DungeonStages().IsAutoBattle(dungeonId)) MessageSystem::Publish(Msg::AutoBattleOnMessage::Create());
    if (_label) {
        const bool autoCollect = Save::DungeonStages().IsAutoCollectUnlocked(dungeonId);
        _label->SetText(::Korvane::StringExtensions::Localized(autoCollect ? "AutoBattle/AutoCollectLabel" : "AutoBattle/Label"));
    }
}

void AutoBattleButton::ToggleAutoBattle() {
    if (_isOn) MessageSystem::Publish(Msg::AutoBattleOffMessage::Create());
    else MessageSystem::Publish(Msg::AutoBattleOnMessage::Create());
}

void AutoBattleButton::SetOn() {
    if (_isOn) return;
    _isOn = true;
    if (_checkImage) {
        _checkImage->gameObject()->SetActive(true);
        _checkImage->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
        // Shrinks the mark from 1.5 to its normal size, with a slight overshoot from OutBack.
        engine::DOScale(_checkImage->transform(), 1.0f, 0.15f).SetEase(engine::Ease::OutBack).SetLink(gameObject());
    }
    engine::Engine::Current().SetTimeScale(AutoTimeScale);
}

void AutoBattleButton::SetOff() {
    // No early return as in SetOn: Awake calls this while _isOn is already false, to hide the mark
    // and reset the speed.
    _isOn = false;
    if (_checkImage) _checkImage->gameObject()->SetActive(false);
    engine::Engine::Current().SetTimeScale(1.0f);
}

} // namespace Korvane::Scripts::Scenes::Dungeon
