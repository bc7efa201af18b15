/*
 * Runs one dungeon's button on the world map, where the active state of its frame doubles as the
 * selection state. A tap goes to OnSelect, which either announces the selection and lights the
 * frame or, if it is lit already, announces the final choice. Buttons know each other only through
 * messages: a selection elsewhere turns this frame off. Quest start and a final choice hide the
 * button, and quest end or a cancelled member selection brings it back.
 */
#include "collecting/map/DungeonButton.h"

#include "collecting/DungeonUtility.h"
#include "collecting/messages/DungeonButtonDeselectMessage.h"
#include "collecting/messages/DungeonButtonSelectMessage.h"
#include "collecting/messages/DungeonSelectMessage.h"
#include "collecting/messages/MemberSelectCancelledMessage.h"
#include "collecting/messages/QuestEndMessage.h"
#include "collecting/messages/QuestStartMessage.h"
#include "data/master/MasterDataExtensions.h"
#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"

namespace Korvane::Scripts::Scenes::Collecting {

using Main::MessageSystem;
using SaveData::Save;

void DungeonButton::SetParts(const Parts& parts) {
    _dungeonId = parts.dungeonId;
    _icon = parts.icon;
    _nameLabel = parts.name;
    _button = parts.button;
    _starsNode = parts.stars;
    _frameNode = parts.frame;
    _newMark = parts.newMark;
}

void DungeonButton::Awake() {
    // Returning before the subscriptions keeps a locked button hidden, since no later message can
    // activate it again.
    if (!DungeonUtility::IsDungeonUnlocked(_dungeonId)) {
        gameObject()->SetActive(false);
        return;
    }
    // No dungeon starts out selected.
    if (_frameNode) _frameNode->SetActive(false);
    if (_newMark) _newMark->SetActive(Save::DungeonStages().IsNew(_dungeonId));

    if (_button) {
        _button->OnClickAsObservable()
            .Subscribe([this](engine::Unit) {
                if (_newMark) _newMark->SetActive(false);
                // The mark is cleared in the save as well, so it stays away when the map is next
                // built.
                Save::DungeonStages().SetNew(_dungeonId, false);
                // Tested before OnSelect, which changes the frame. The sound thus belongs to the
                // selecting tap and not to the choosing one.
                if (!IsSelected()) {
                    if (auto* audio = Common::Audio::MarquetAudioManager::Instance())
                        audio->PlaySe(Common::Audio::Se::Select, 0.7f, 1);
                }
                OnSelect();
            })
            .AddTo(this);
    }
    MessageSystem::Receive<Messages::DungeonButtonSelectMessage>()
        .Subscribe([this](const Messages::DungeonButtonSelectMessage& m) {
            // The sender is left out by its id, so a button's own message does not unlight it.
            if (m.DungeonId != _dungeonId && _frameNode) _frameNode->SetActive(false);
        })
        .AddTo(this);
    MessageSystem::Receive<Messages::DungeonButtonDeselectMessage>()
        .Subscribe([this](const Messages::DungeonButtonDeselectMessage& m) {
            if (m.DungeonId == _dungeonId && _frameNode) _frameNode->SetActive(false);
        })
        .AddTo(this);
    MessageSystem::Receive<Messages::QuestStartMessage>().Subscribe([this](const auto&) { Deactivate(); }).AddTo(this);
    MessageSystem::Receive<Messages::QuestEndMessage>().Subscribe([this](const auto&) { Activate(); }).AddTo(this);
    MessageSystem::Receive<Messages::DungeonSelectMessage>().Subscribe([this](const auto&) { Deactivate(); }).AddTo(this);
    MessageSystem::Receive<Messages::MemberSelectCancelledMessage>()
        .Subscribe([this](const Messages::MemberSelectCancelledMessage& m) {
            Activate();
            // The frame went dark when the dungeon was chosen, so this call selects the dungeon
            // again instead of choosing it a second time.
            if (m.DungeonId() == _dungeonId) OnSelect();
        })
        .AddTo(this);
    ShowName();
    SetupStars();
}

void DungeonButton::ShowName() {
    if (_nameLabel) _nameLabel->SetText(MasterData::MasterDataExtensions::ToDungeonData(_dungeonId).Name().Get());
}

void DungeonButton::SetupStars() {
    if (!_starsNode) return;
    // The dungeon id serves as the number of stars: with id 3 and five children, children 0 to 2
    // are shown and 3 and 4 hidden.
    for (int i = 0; i < _starsNode->childCount(); ++i) _starsNode->GetChild(i)->gameObject()->SetActive(i < _dungeonId);
}

void DungeonButton::OnSelect() {
    if (IsSelected()) {
        // Turned off before publishing, so that a later cancel finds the button unselected.
        _frameNode->SetActive(false);
        MessageSystem::Publish(Messages::DungeonSelectMessage{_dungeonId});
        return;
    }
    MessageSystem::Publish(Messages::DungeonButtonSelectMessage{_dungeonId});
    // A button without a frame never counts as selected, so its taps go on selecting.
    if (_frameNode) _frameNode->SetActive(true);
}

} // namespace Korvane::Scripts::Scenes::Collecting
