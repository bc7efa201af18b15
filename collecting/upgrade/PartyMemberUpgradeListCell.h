/*
 * Declares the list cell that ties a soldier's data to three widgets: the level-up button, the
 * walking character and the parameter display. SetParts supplies the widgets, Setup the soldier,
 * and LevelUpIfCan replaces that data after a purchase.
 */
#pragma once

#include "collecting/CollectingPartyMemberData.h"
#include "collecting/party/PartyMemberParameterDisplayer.h"
#include "engine/core/Object.h"
#include "engine/ui/ListCellView.h"
#include "foundation/animation/ImageCharacter.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Collecting {

// One soldier of the level-up list with the price of its next level.
class PartyMemberUpgradeListCell : public engine::ListCellView {
public:
    PartyMemberUpgradeListCell() = default;
    // Takes over the widget references but not _data, so a copy has default data until its own
    // Setup.
    PartyMemberUpgradeListCell(const PartyMemberUpgradeListCell& other)
        : engine::ListCellView(other), _levelUpButton(other._levelUpButton), _character(other._character),
          _parameterDisplayer(other._parameterDisplayer) {}

    void SetParts(UI::CustomButton* levelUp, Common::ImageCharacter* character,
                  PartySelect::PartyMemberParameterDisplayer* parameters) {
        _levelUpButton = levelUp;
        _character = character;
        _parameterDisplayer = parameters;
    }
    void Setup(const CollectingPartyMemberData& data);
    // Redraws from the stored data, but asks the save for the level that decides whether the
    // button shows.
    void UpdateDisplay();
    void LevelUpIfCan();

    const CollectingPartyMemberData& data() const { return _data; }
    UI::CustomButton* levelUpButton() const { return _levelUpButton.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _levelUpButton;
    engine::Ref<Common::ImageCharacter> _character;
    engine::Ref<PartySelect::PartyMemberParameterDisplayer> _parameterDisplayer;
    // The soldier as of the last Setup or level-up; a level change made elsewhere doesn't reach it
    // by itself.
    CollectingPartyMemberData _data;
};

} // namespace Korvane::Scripts::Scenes::Collecting
