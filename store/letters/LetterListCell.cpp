/*
 * Fills a list row from a letter and turns a tap on it into a LetterClickMessage. Awake subscribes
 * only to a button that is already set, so SetParts has to come first. The tap handler reads
 * _letter when the tap comes, so it announces the letter of the latest Setup.
 */
#include "store/letters/LetterListCell.h"

#include "data/save/Save.h"
#include "foundation/MessageSystem.h"
#include "store/letters/LetterClickMessage.h"
#include "store/letters/LetterRows.h"

namespace Korvane::Scripts::Scenes::Store {

void LetterListCell::SetParts(const Parts& parts) {
    _button = parts.button;
    _title = parts.title;
    _name = parts.name;
    _character = parts.character;
    _newMark = parts.newMark;
}

void LetterListCell::Awake() {
    if (!_button) return;
    _button->OnClickAsObservable()
        .Subscribe([this](engine::Unit) {
            if (_newMark) _newMark->SetActive(false);
            // Before the first Setup there is no letter, and a tap publishes nothing.
            if (_letter) Main::MessageSystem::Publish(LetterClickMessage{_letter});
        })
        .AddTo(this);
}

void LetterListCell::Setup(const MasterData::LetterData& letter) {
    _letter = &letter;
    if (_title) _title->SetText(letter.Title());
    const auto* sender = LetterRows::Sender(letter);
    // Without a sender the name is blanked and the character hidden, so a refilled cell keeps
    // nothing of its last letter.
    if (_name) _name->SetText(sender ? sender->Name() : std::string());
    if (_character) {
        _character->gameObject()->SetActive(sender != nullptr);
        if (sender) _character->InitializePlayIfNeeded(sender->CharacterId(), Common::CharacterAnimatorState::WalkDown);
    }
    if (_newMark) _newMark->SetActive(SaveData::Save::Letters().IsNew(letter.Id()));
}

} // namespace Korvane::Scripts::Scenes::Store
