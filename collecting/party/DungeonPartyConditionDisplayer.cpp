/*
 * Draws the selected party as walking characters and summed numbers. Awake turns each formation
 * node into a list of characters ordered from right to left and subscribes to the party, whose
 * updates then redraw the whole panel. UpdateFormation hides every character before it fills one
 * formation, so two formations never show together.
 */
#include "collecting/party/DungeonPartyConditionDisplayer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"

namespace Korvane::Scripts::Scenes::Collecting::PartySelect {

// Must run before Awake, which reads the nodes and the party once. Order the nodes from few places
// to many, because UpdateFormation takes the first that fits.
void DungeonPartyConditionDisplayer::SetParts(SelectedDungeonParty* party, std::vector<engine::Transform*> formationNodes,
                                              engine::Label* hp, engine::Label* attack, engine::Label* capacity) {
    _party = party;
    _formationNodes.assign(formationNodes.begin(), formationNodes.end());
    _memberHpLabel = hp;
    _memberAttackLabel = attack;
    _memberCapacityLabel = capacity;
}

void DungeonPartyConditionDisplayer::Awake() {
    for (const auto& node : _formationNodes) {
        if (!node) continue;
        auto characters = node->gameObject()->GetComponentsInChildren<Common::ImageCharacter>(true);
        // Rightmost first: the party leads towards the monsters.
        std::stable_sort(characters.begin(), characters.end(), [](const auto* a, const auto* b) {
            return a->transform()->position().x > b->transform()->position().x;
        });
        _charactersList.emplace_back(characters.begin(), characters.end());
        // Characters under an inactive node would stay hidden even when switched on themselves.
        node->gameObject()->SetActive(true);
    }
    if (_party) _party->OnUpdated().Subscribe([this](engine::Unit) { UpdateDisplay(); }).AddTo(this);
    // The subscription reports later changes only, so the current party is drawn here.
    UpdateDisplay();
}

void DungeonPartyConditionDisplayer::UpdateDisplay() {
    // Runs first and may throw, in which case the labels keep their old text.
    UpdateFormation();
    int hp = 0;
    int attack = 0;
    const int count = _party ? static_cast<int>(_party->GetMembers().size()) : 0;
    if (_party) {
        for (const auto& member : _party->GetMembers()) {
            hp += member.Hp();
            attack += member.AttackPower();
        }
    }
    if (_memberHpLabel) _memberHpLabel->SetText(std::to_string(hp));
    if (_memberAttackLabel) _memberAttackLabel->SetText(std::to_string(attack));
    if (_memberCapacityLabel)
        _memberCapacityLabel->SetText(std::to_string(count) + "/" +
                                      std::to_string(_party ? _party->GetMemberMaxCount() : 0));
}

void DungeonPartyConditionDisplayer::UpdateFormation() {
    DeactivateAllCharacters();
    // An empty party is no error: it simply leaves all characters hidden.
    if (!_party || _party->GetMembers().empty()) return;
    const auto& members = _party->GetMembers();
    for (const auto& formation : _charactersList) {
        // With formations of 1, 3 and 9 places, two members take the one with 3, and its third
        // character stays hidden.
        if (formation.size() < members.size()) continue;
        for (std::size_t i = 0; i < members.size(); ++i) {
            Common::ImageCharacter* character = formation[i].get();
            if (!character) continue;
            character->gameObject()->SetActive(true);
            character->InitializePlayIfNeeded(members[i].CharacterId, Common::CharacterAnimatorState::WalkRight);
        }
        return;
    }
    throw std::out_of_range("no formation has " + std::to_string(members.size()) + " places");
}

void DungeonPartyConditionDisplayer::DeactivateAllCharacters() {
    for (const auto& formation : _charactersList) {
        for (const auto& character : formation) {
            if (character) character->gameObject()->SetActive(false);
        }
    }
}

} // namespace Korvane::Scripts::Scenes::Collecting::PartySelect
