/*
 * Declares a list cell that outlives the soldiers it shows: the part references are set once,
 * while the data, the party and its subscription change with each Setup. SetParts has to come
 * before Awake, which attaches the click handlers to the buttons it finds then.
 */
#pragma once

#include "collecting/CollectingPartyMemberData.h"
#include "collecting/party/PartyMemberParameterDisplayer.h"
#include "collecting/party/SelectedDungeonParty.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListCellView.h"
#include "foundation/animation/ImageCharacter.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Collecting {

// One soldier of the party window's list with its plus and minus buttons, or the cover of a
// soldier the store's rank has not reached. Recycled by the list for row after row.
class PartyMemberListCell : public engine::ListCellView {
public:
    // A part may stay null; the cell checks for it before use.
    struct Parts {
        UI::CustomButton* plus = nullptr;
        UI::CustomButton* minus = nullptr;
        engine::Label* cost = nullptr;
        Common::ImageCharacter* character = nullptr;
        PartySelect::PartyMemberParameterDisplayer* parameters = nullptr;
        engine::GameObject* disabledNode = nullptr;
        engine::Image* disabledCharacter = nullptr;
        engine::Label* requiredRank = nullptr;
    };

    PartyMemberListCell() = default;
    // Lists the copied parts by hand, so a new part must be added there too or copies lose it.
    PartyMemberListCell(const PartyMemberListCell& other);

    void SetParts(const Parts& parts);
    // May be called repeatedly on one cell; the earlier party subscription is ended first.
    void Setup(const CollectingPartyMemberData& data, PartySelect::SelectedDungeonParty* party);
    void UpdateDisplay();

    // The reference follows the cell, so after the next Setup it reads another soldier.
    const CollectingPartyMemberData& data() const { return _data; }
    UI::CustomButton* plusButton() const { return _plusButton.get(); }
    UI::CustomButton* minusButton() const { return _minusButton.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _plusButton;
    engine::Ref<UI::CustomButton> _minusButton;
    engine::Ref<engine::Label> _costLabel;
    engine::Ref<Common::ImageCharacter> _character;
    engine::Ref<PartySelect::PartyMemberParameterDisplayer> _parameterDisplayer;
    engine::Ref<engine::GameObject> _disabledNode;
    engine::Ref<engine::Image> _disabledCharacter;
    engine::Ref<engine::Label> _requiredRankLabel;
    CollectingPartyMemberData _data;
    engine::Ref<PartySelect::SelectedDungeonParty> _selectedDungeonParty;
    // Kept apart from the subscriptions made in Awake so that Setup can end it alone.
    engine::Disposable _partyMemberDisposable;
};

} // namespace Korvane::Scripts::Scenes::Collecting
