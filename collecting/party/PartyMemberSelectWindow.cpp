/*
 * Runs the choice of a party for one dungeon, from Open to either Cancel or Decide. List cells
 * send add and remove messages, the window applies them to the selected party, and the party's
 * update signal leads back to UpdateDisplay, which redraws the boss, the cost and the decide
 * button. Once _isFinished is set, closing clicks, decisions and member messages are ignored. The
 * result leaves as a decided or a cancelled message, and both ways end in Close, which stores the
 * members if the save asks for it.
 */
#include "collecting/party/PartyMemberSelectWindow.h"

#include "collecting/CollectingPartyMemberData.h"
#include "collecting/DungeonUtility.h"
#include "collecting/messages/ChallengeModeChangedMessage.h"
#include "collecting/messages/MemberSelectCancelledMessage.h"
#include "collecting/messages/PartyMemberAddMessage.h"
#include "collecting/messages/PartyMemberDecidedMessage.h"
#include "collecting/messages/PartyMemberRemoveMessage.h"
#include "collecting/party/PartySelectTouchIndicatorRequestMessage.h"
#include "data/master/MD.h"
#include "data/save/Save.h"
#include "collecting/CollectingLayout.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "foundation/AddressableManager.h"
#include "foundation/ColorPicker.h"
#include "foundation/DotweenExtensions.h"
#include "foundation/MessageSystem.h"
#include "foundation/audio/MarquetAudioManager.h"
#include "foundation/effects/TouchIndicator.h"
#include "foundation/tabbar/SceneTabBar.h"
#include "story/TutorialPlayer.h"

namespace Korvane::Scripts::Scenes::Store {

using Common::TutorialPlayer;
using Common::Audio::MarquetAudioManager;
using Common::Audio::Se;
using Main::MessageSystem;
using SaveData::Save;
namespace Msg = Collecting::Messages;

namespace {

void PlaySe(Se se, float volume) {
    if (auto* audio = MarquetAudioManager::Instance()) audio->PlaySe(se, volume, 1);
}

} // namespace

PartyMemberSelectWindow* PartyMemberSelectWindow::Create(engine::Transform* parent) {
    return Collecting::CollectingLayout::CreateWindow<PartyMemberSelectWindow>(AssetPath, parent);
}

void PartyMemberSelectWindow::SetParts(const Parts& parts) {
    _closeButton = parts.close;
    _decideButton = parts.decide;
    _costLabel = parts.cost;
    _selectedDungeonParty = parts.party;
    _bossConditionDisplayer = parts.boss;
    _savePartyButton = parts.saveParty;
    _challengeModeButton = parts.challengeMode;
}

void PartyMemberSelectWindow::Awake() {
    _windowController = GetComponent<UI::WindowController>();
    // Stays off until UpdateDisplay finds a party that can go.
    if (_decideButton) _decideButton->Disable();
    if (_closeButton) _closeButton->OnClickAsObservable().Subscribe([this](engine::Unit) { Cancel(); }).AddTo(this);
    if (_windowController) {
        _windowController->OnBackgroundClickAsObservable().Subscribe([this](engine::Unit) { Cancel(); }).AddTo(this);
        // The tutorial starts only when the window reports that it is open, and its token is tied
        // to the window's destruction.
        _windowController->OnDidOpenAsObservable()
            .Subscribe([this](engine::Unit) { PlayTutorial(GetCancellationTokenOnDestroy()).Forget(); })
            .AddTo(this);
    }
    if (_selectedDungeonParty)
        _selectedDungeonParty->OnUpdated().Subscribe([this](engine::Unit) { UpdateDisplay(); }).AddTo(this);
    if (_decideButton) _decideButton->OnClickAsObservable().Subscribe([this](engine::Unit) { Decide(); }).AddTo(this);
    MessageSystem::Receive<Msg::PartyMemberAddMessage>()
        .Subscribe([this](const Msg::PartyMemberAddMessage& m) {
            if (_selectedDungeonParty && !_isFinished) _selectedDungeonParty->AddMember(m.Data);
        })
        .AddTo(this);
    MessageSystem::Receive<Msg::PartyMemberRemoveMessage>()
        .Subscribe([this](const Msg::PartyMemberRemoveMessage& m) {
            if (_selectedDungeonParty && !_isFinished) _selectedDungeonParty->RemoveMember(m.Data);
        })
        .AddTo(this);
    MessageSystem::Receive<Msg::ChallengeModeChangedMessage>()
        .Subscribe([this](const auto&) {
            if (_dungeonData) UpdateDisplay();
        })
        .AddTo(this);
}

// _dungeonData is set first because ChallengeModeButton::Setup can publish a change that leads to
// UpdateDisplay, and LoadPartyMembers reads it too. Only the address is kept, so the data must
// outlive the window's use of it.
void PartyMemberSelectWindow::Open(const MasterData::DungeonData& dungeonData) {
    _dungeonData = &dungeonData;
    if (_savePartyButton) _savePartyButton->Setup(dungeonData.Id());
    if (_challengeModeButton) _challengeModeButton->Setup(dungeonData.Id());
    LoadPartyMembers();
    UpdateDisplay();
    if (_windowController) _windowController->Open();
    Main::SceneTabBar::Hide(true);
}

void PartyMemberSelectWindow::Close() {
    // Runs for a cancelled choice too, so edits to a stored party persist either way.
    SavePartyMembers();
    if (_windowController) _windowController->Close();
}

void PartyMemberSelectWindow::LoadPartyMembers() {
    if (!_dungeonData || !_selectedDungeonParty) return;
    if (!Save::DungeonStages().IsSaveSoldierIds(_dungeonData->Id())) return;
    // Starting from an empty party keeps the stored members from being added on top of present
    // ones.
    _selectedDungeonParty->RemoveAllMembers();
    for (int id : Save::DungeonStages().GetSoldierIds(_dungeonData->Id())) {
        // A transferred save may name a soldier this table lacks: that slot is left out.
        if (id <= 0 || !MasterData::MD::Soldier().ContainsData(id)) continue;
        _selectedDungeonParty->AddMember(Collecting::CollectingPartyMemberData::Create(id));
    }
}

void PartyMemberSelectWindow::SavePartyMembers() {
    if (!_dungeonData || !_selectedDungeonParty) return;
    const int dungeonId = _dungeonData->Id();
    if (!Save::DungeonStages().IsSaveSoldierIds(dungeonId)) return;
    // Cleared first so that a smaller party leaves no old ids behind: after a change from five
    // members to three, slots 3 and 4 would otherwise still name soldiers.
    Save::DungeonStages().ResetSoldierIds(dungeonId);
    const auto& members = _selectedDungeonParty->GetMembers();
    // The record has nine slots; the party never grows past them.
    for (std::size_t i = 0; i < members.size() && i < 9; ++i)
        Save::DungeonStages().SetSoldierId(dungeonId, static_cast<int>(i), members[i].Id);
}

// Takes the last entry of the unlocked stages, or null when there is none, and then UpdateDisplay
// leaves the boss panel alone. The list holds pointers, so the result does not point into the
// local list.
const MasterData::DungeonStageData* PartyMemberSelectWindow::GetStageDataToDisplay() const {
    if (!_dungeonData) return nullptr;
    const auto stages = Collecting::DungeonUtility::GetUnlockedStages(*_dungeonData);
    return stages.empty() ? nullptr : stages.back();
}

void PartyMemberSelectWindow::UpdateDisplay() {
    if (const auto* stage = GetStageDataToDisplay(); stage && _bossConditionDisplayer)
        _bossConditionDisplayer->Display(*stage);
    const Common::Money cost = _selectedDungeonParty ? _selectedDungeonParty->GetCost() : Common::Money(0);
    const Common::Money money = Save::Store().GetMoney();
    if (_costLabel) {
        _costLabel->SetText(cost.ToString());
        // Having exactly the cost is enough: with 500 for a cost of 500 the label is white, with
        // 499 it changes colour and pulses.
        if (money >= cost) {
            _costLabel->SetColor(engine::Color::white());
            StopCostAnimation();
        } else {
            _costLabel->SetColor(Utility::ColorPicker::Pick("NoStockColor"));
            PlayCostAnimation();
        }
    }
    // An empty party cannot go, whatever its cost.
    const bool canGo = _selectedDungeonParty && !_selectedDungeonParty->GetMembers().empty() && cost <= money;
    if (_decideButton) _decideButton->SetEnabled(canGo && !_isFinished);
    if (TutorialPlayer::IsNotPlayed(TutorialPlayer::TutorialKind::BattleStart) && canGo && _decideButton)
        Common::TouchIndicator::Show(_decideButton->transform()->position());
}

void PartyMemberSelectWindow::PlayCostAnimation() {
    // Every redraw with too little money comes through here, so the old loop is stopped before a
    // new one starts.
    StopCostAnimation();
    if (!_costLabel) return;
    _costAnimationTween = engine::Tweens::Sequence();
    // Each round expands the label and then pauses; -1 repeats it without end, so the link ends it
    // with the game object if StopCostAnimation does not.
    _costAnimationTween.Append(DotweenExtensions::DOExpand(_costLabel->transform(), 1.2f, 0.3f))
        .AppendInterval(1.0f)
        .SetLoops(-1)
        .SetLink(gameObject());
}

void PartyMemberSelectWindow::StopCostAnimation() {
    // A tween killed midway would leave the label enlarged, so the scale is put back. This also
    // runs when no animation was started.
    if (_costLabel) _costLabel->transform()->SetLocalScale({1, 1, 1});
    _costAnimationTween.Kill();
    _costAnimationTween = {};
}

void PartyMemberSelectWindow::Cancel() {
    // Before the window stands open a close would do nothing and leave it behind.
    if (_isFinished || !_windowController || !_windowController->IsOpened()) return;
    // Set before the message goes out, so a receiver's reaction cannot cancel or decide a second
    // time.
    _isFinished = true;
    if (_decideButton) _decideButton->Disable();
    MessageSystem::Publish(Msg::MemberSelectCancelledMessage(_dungeonData ? _dungeonData->Id() : 0));
    Close();
    // Decide has no such call and leaves the tab bar hidden.
    Main::SceneTabBar::Show();
    PlaySe(Se::Cancel, 0.4f);
    Common::TouchIndicator::Hide();
}

// Does not test the money or the head count again; it relies on UpdateDisplay enabling the button
// only for a party that can go.
void PartyMemberSelectWindow::Decide() {
    if (_isFinished || !_windowController || !_windowController->IsOpened() || !_selectedDungeonParty) return;
    _isFinished = true;
    if (_decideButton) _decideButton->Disable();
    MessageSystem::Publish(Msg::PartyMemberDecidedMessage::Create(_dungeonData, _selectedDungeonParty->GetMembers(),
                                                                  _selectedDungeonParty->GetCost()));
    PlaySe(Se::Pay, 0.7f);
    Common::TouchIndicator::Hide();
    Close();
}

engine::Task<> PartyMemberSelectWindow::PlayTutorial(engine::CancellationToken token) {
    const bool played = co_await TutorialPlayer::PlayIfNeeded(TutorialPlayer::TutorialKind::StartQuest, token);
    // Answered by the list cell that shows soldier 1, which points at its plus button. When the
    // tutorial did not play, no hint is requested.
    if (played) MessageSystem::Publish(_02_Collecting::PartySelect::PartySelectTouchIndicatorRequestMessage{});
}

} // namespace Korvane::Scripts::Scenes::Store
