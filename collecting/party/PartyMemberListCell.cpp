/*
 * Shows one soldier and turns clicks into messages. A plus or minus click publishes the cell's
 * _data; PartyMemberSelectWindow receives it and changes the party, and the party's update signal
 * leads back to UpdateDisplay, which refreshes the buttons. Awake subscribes once for the cell's
 * life, while Setup runs for each soldier shown and swaps the data and the party subscription.
 */
#include "collecting/party/PartyMemberListCell.h"

#include <string>

#include "collecting/CollectingSaveUtility.h"
#include "collecting/messages/PartyMemberAddMessage.h"
#include "collecting/messages/PartyMemberRemoveMessage.h"
#include "collecting/party/PartySelectTouchIndicatorRequestMessage.h"
#include "engine/core/GameObject.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "foundation/animation/AnimationSprites.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/effects/TouchIndicator.h"

namespace Korvane::Scripts::Scenes::Collecting {

using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;
using Main::MessageSystem;

// Copies the part references only. Soldier data, party and subscription are left out, so a copied
// cell follows no party until its own Setup.
PartyMemberListCell::PartyMemberListCell(const PartyMemberListCell& other)
    : engine::ListCellView(other), _plusButton(other._plusButton), _minusButton(other._minusButton),
      _costLabel(other._costLabel), _character(other._character), _parameterDisplayer(other._parameterDisplayer),
      _disabledNode(other._disabledNode), _disabledCharacter(other._disabledCharacter),
      _requiredRankLabel(other._requiredRankLabel) {}

void PartyMemberListCell::SetParts(const Parts& parts) {
    _plusButton = parts.plus;
    _minusButton = parts.minus;
    _costLabel = parts.cost;
    _character = parts.character;
    _parameterDisplayer = parts.parameters;
    _disabledNode = parts.disabledNode;
    _disabledCharacter = parts.disabledCharacter;
    _requiredRankLabel = parts.requiredRank;
}

void PartyMemberListCell::Awake() {
    if (_plusButton) {
        _plusButton->OnClickAsObservable()
            .Subscribe([this](engine::Unit) {
                if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(Se::Ok, 0.7f, 1);
                // _data is read at the click, so a recycled cell sends the soldier it shows now.
                MessageSystem::Publish(Messages::PartyMemberAddMessage::Create(_data));
            })
            .AddTo(this);
    }
    if (_minusButton) {
        _minusButton->OnClickAsObservable()
            .Subscribe([this](engine::Unit) {
                if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(Se::Cancel, 0.4f, 1);
                MessageSystem::Publish(Messages::PartyMemberRemoveMessage::Create(_data));
            })
            .AddTo(this);
    }
    // The filter is tested on each request, so the cell that shows soldier 1 at that moment
    // answers.
    MessageSystem::Receive<_02_Collecting::PartySelect::PartySelectTouchIndicatorRequestMessage>()
        .Where([this](const auto&) { return _data.Id == 1; })
        .Subscribe([this](const auto&) {
            if (_plusButton) Common::TouchIndicator::Show(_plusButton->transform()->position());
        })
        .AddTo(this);
}

void PartyMemberListCell::Setup(const CollectingPartyMemberData& data, PartySelect::SelectedDungeonParty* party) {
    _data = data;
    _selectedDungeonParty = party;
    if (_character) _character->InitializePlayIfNeeded(data.CharacterId, Common::CharacterAnimatorState::WalkDown);
    if (_disabledCharacter) {
        // The cover shows the first idle frame, or no sprite when there is none.
        const auto idle = Common::CharacterAnimationSprites::GetIdleSprites(data.CharacterId);
        _disabledCharacter->SetSprite(idle.empty() ? nullptr : idle.front());
    }
    // A recycled cell must stop following the party it showed before.
    _partyMemberDisposable.Dispose();
    if (party) _partyMemberDisposable = party->OnUpdated().Subscribe([this](engine::Unit) { UpdateDisplay(); }).AddTo(this);
    // Draws at once, also when the party is null and no update will come.
    UpdateDisplay();
}

void PartyMemberListCell::UpdateDisplay() {
    if (_data.Id == 0) return;
    if (!CollectingSaveUtility::IsEnabledSoldier(_data.Id)) {
        if (_disabledNode) _disabledNode->SetActive(true);
        if (_requiredRankLabel)
            _requiredRankLabel->SetText(StringExtensions::Localized("PartyMemberListCell/RequiredRank",
                                                                    _data.RequiredRank.IntValue()));
        // The other parts keep their old content here; the first redraw after the soldier is
        // unlocked fills them in.
        return;
    }
    if (_disabledNode) _disabledNode->SetActive(false);
    auto* party = _selectedDungeonParty.get();
    // Plus asks only for room, not whether the soldier is already in; minus needs him in the
    // party. A null party disables both.
    if (_plusButton) _plusButton->SetEnabled(party && party->CanAddMember());
    if (_minusButton) _minusButton->SetEnabled(party && party->Contains(_data.Id));
    // Has to come before the free price below: it writes the regular cost, which would overwrite
    // the 0 if both use the same label.
    if (_parameterDisplayer) _parameterDisplayer->Display(_data);
    // The next member added to an empty party comes free.
    if (_costLabel && party && party->GetMembers().empty()) _costLabel->SetText(Common::Money(0).ToString());
}

} // namespace Korvane::Scripts::Scenes::Collecting
