/*
 * Declares the cell shared by the letter lists. It owns neither its parts nor the letter: it holds
 * references to the parts and a plain pointer to the row. A tap leaves the cell as a message, so
 * the cell needs no link to the window that opens the letter.
 */
#pragma once

#include "data/master/LetterData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListCellView.h"
#include "foundation/animation/ImageCharacter.h"
#include "foundation/ui/CustomButton.h"

namespace Korvane::Scripts::Scenes::Store {

// One letter of the letter list and of the records: title, sender and the sender walking, and a
// new mark. A tap announces the letter.
class LetterListCell : public engine::ListCellView {
public:
    LetterListCell() = default;
    LetterListCell(const LetterListCell&) = default;

    void Setup(const MasterData::LetterData& letter);

    // Handed over in one go by the code that builds the cell; the cell checks each part before
    // use, so a null one is skipped.
    struct Parts {
        UI::CustomButton* button;
        engine::Label* title;
        engine::Label* name;
        Common::ImageCharacter* character;
        engine::GameObject* newMark;
    };
    void SetParts(const Parts& parts);

    const MasterData::LetterData* letter() const { return _letter; }
    UI::CustomButton* button() const { return _button.get(); }
    engine::Label* title() const { return _title.get(); }
    engine::Label* name() const { return _name.get(); }
    engine::GameObject* newMark() const { return _newMark.get(); }
    Common::ImageCharacter* character() const { return _character.get(); }

protected:
    void Awake() override;

private:
    engine::Ref<UI::CustomButton> _button;
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _name;
    engine::Ref<Common::ImageCharacter> _character;
    engine::Ref<engine::GameObject> _newMark;
    // Points at the row passed to Setup, which must outlive its use here; null until then.
    const MasterData::LetterData* _letter = nullptr;
};

} // namespace Korvane::Scripts::Scenes::Store
