/*
 * Drives the panel that describes the selected dungeon, almost wholly by messages. A selection
 * fills the panel through UpdateDungeon and then opens it with Show, while a deselection or a
 * decided party closes it with Hide. Between choosing a dungeon and deciding the party the panel
 * is merely made transparent, keeping its dungeon and contents so that a cancel can bring it back.
 * _tween holds the opening animation, which is finished before another change of visibility
 * starts.
 */
#include "collecting/map/SelectedDungeonInformationWindow.h"

#include "collecting/DungeonUtility.h"
#include "collecting/messages/DungeonButtonDeselectMessage.h"
#include "collecting/messages/DungeonButtonSelectMessage.h"
#include "collecting/messages/DungeonSelectMessage.h"
#include "collecting/messages/MemberSelectCancelledMessage.h"
#include "collecting/messages/PartyMemberDecidedMessage.h"
#include "data/master/MasterDataExtensions.h"
#include "data/save/Save.h"
#include "engine/core/GameObject.h"
#include "engine/tween/FadeTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/MessageSystem.h"
#include "foundation/StringExtensions.h"
#include "foundation/audio/MarquetAudioManager.h"

namespace Korvane::Scripts::Scenes::Store {

using Main::MessageSystem;
using SaveData::Save;
namespace Msg = Collecting::Messages;

void SelectedDungeonInformationWindow::SetParts(const Parts& parts) {
    _nameLabel = parts.name;
    _levelLabel = parts.level;
    _backgroundImage = parts.background;
    _itemsNode = parts.items;
    _canvasGroup = parts.canvasGroup;
    _windowNode = parts.window;
}

// Call it once, after SetParts: a second call would add a second set of subscriptions.
void SelectedDungeonInformationWindow::Initialize() {
    _itemButtons.clear();
    if (_itemsNode) {
        for (auto* button : _itemsNode->gameObject()->GetComponentsInChildren<Collecting::DungeonItemButton>(true)) {
            // The search also covers the node it starts from, which is the container and not a
            // slot.
            if (button->gameObject() != _itemsNode->gameObject()) _itemButtons.emplace_back(button);
        }
    }
    if (_backgroundImage) {
        _backgroundImage->OnPointerDownAsObservable()
            .Subscribe([this](engine::Unit) {
                // The panel does not hide itself here: its own subscription below receives this
                // message and does so, and the map button darkens its frame from the same one.
                // With no dungeon set the id is 0 and the panel ignores the message.
                MessageSystem::Publish(Msg::DungeonButtonDeselectMessage{_dungeonData ? _dungeonData->Id() : 0});
                if (auto* audio = Common::Audio::MarquetAudioManager::Instance())
                    audio->PlaySe(Common::Audio::Se::Cancel, 0.4f, 1);
            })
            .AddTo(this);
    }
    MessageSystem::Receive<Msg::DungeonButtonSelectMessage>()
        .Subscribe([this](const Msg::DungeonButtonSelectMessage& m) {
            // Filled before it is shown, so the old dungeon's details do not appear.
            UpdateDungeon(MasterData::MasterDataExtensions::ToDungeonData(m.DungeonId));
            Show();
        })
        .AddTo(this);
    MessageSystem::Receive<Msg::DungeonButtonDeselectMessage>()
        .Subscribe([this](const Msg::DungeonButtonDeselectMessage& m) {
            // A message for another dungeon leaves the panel open.
            if (_dungeonData && _dungeonData->Id() == m.DungeonId) Hide();
        })
        .AddTo(this);
    MessageSystem::Receive<Msg::DungeonSelectMessage>()
        .Subscribe([this](const auto&) {
            // Finished first, or a running fade would raise the alpha again after it is set to 0.
            CompleteTween();
            if (_canvasGroup) _canvasGroup->SetAlpha(0);
        })
        .AddTo(this);
    MessageSystem::Receive<Msg::MemberSelectCancelledMessage>()
        .Subscribe([this](const auto&) {
            // Undoes the transparency set when the dungeon was chosen.
            if (_canvasGroup) _canvasGroup->SetAlpha(1);
        })
        .AddTo(this);
    MessageSystem::Receive<Msg::PartyMemberDecidedMessage>().Subscribe([this](const auto&) { Hide(); }).AddTo(this);
    // Comes last, as the panel stays hidden until a dungeon is selected.
    gameObject()->SetActive(false);
}

void SelectedDungeonInformationWindow::UpdateDungeon(const MasterData::DungeonData& dungeonData) {
    _dungeonData = &dungeonData;
    if (_nameLabel) {
        // A star goes before the name once the dungeon is cleared in challenge mode.
        const std::string star = Save::DungeonStages().IsChallengeModeCleared(dungeonData.Id()) ? "★" : "";
        _nameLabel->SetText(star + dungeonData.Name().Get());
    }
    if (_levelLabel) _levelLabel->SetText(StringExtensions::Localized("DungeonInformation/Level", dungeonData.Level()));
    SetupItemButtons(dungeonData);
}

void SelectedDungeonInformationWindow::SetupItemButtons(const MasterData::DungeonData& dungeonData) {
    // Every slot is hidden first, because the last dungeon may have filled more of them.
    for (const auto& button : _itemButtons) {
        if (button) button->gameObject()->SetActive(false);
    }
    const auto pairs = Collecting::DungeonUtility::GetDungeonItems(dungeonData);
    // Stops at the shorter list: with 6 slots, 4 items leave 2 slots hidden, and of 8 items the
    // last 2 are not shown.
    for (std::size_t i = 0; i < pairs.size() && i < _itemButtons.size(); ++i) {
        Collecting::DungeonItemButton* button = _itemButtons[i].get();
        // An empty reference uses up its index, so the item at that place is skipped.
        if (!button) continue;
        button->gameObject()->SetActive(true);
        // Each pair holds the item id first and the rarity rank second.
        button->Setup(MasterData::MasterDataExtensions::ToItemData(pairs[i].first), pairs[i].second);
    }
}

void SelectedDungeonInformationWindow::CompleteTween() {
    // Completing jumps to the end values, so a cut-off opening leaves the panel at its rest
    // position and not partway.
    if (_tween.IsActive()) _tween.Complete();
    _tween = {};
}

void SelectedDungeonInformationWindow::Show() {
    CompleteTween();
    gameObject()->SetActive(true);
    if (!_canvasGroup) return;
    engine::Transform* moved = _canvasGroup->transform();
    // Read once, before the first shift below, so that repeated openings start and end at the same
    // place.
    if (!_hasRestPosition) {
        _restPosition = moved->localPosition();
        _hasRestPosition = true;
    }
    _canvasGroup->SetAlpha(0);
    // Starts 20 units low: with a rest height of 100 the panel rises from 80 to 100 while it fades
    // in.
    moved->SetLocalPosition(_restPosition - engine::Vector3{0, ShowRise, 0});
    _tween = engine::Tweens::Sequence();
    // Join runs the move beside the fade, so the opening lasts 0.2 seconds and not 0.4.
    _tween.Append(engine::DOFade(_canvasGroup.get(), 1, ShowDuration))
        .Join(engine::DOLocalMove(moved, _restPosition, ShowDuration).SetEase(engine::Ease::OutQuad))
        .SetLink(gameObject());
}

void SelectedDungeonInformationWindow::Hide() {
    CompleteTween();
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    // With no dungeon held, a repeated deselect message finds no match and does nothing.
    _dungeonData = nullptr;
    gameObject()->SetActive(false);
}

} // namespace Korvane::Scripts::Scenes::Store
