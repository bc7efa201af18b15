/*
 * Fills one log cell from a unit, hiding the name or the face when the unit has none.
 */
#include "story/log/TalkEventLogListCell.h"

#include <climits>

#include "engine/core/GameObject.h"
#include "foundation/SpriteManager.h"

namespace Korvane::Vellicor {

void TalkEventLogListCell::Setup(const TalkEventLog::Unit& unit) {
    for (engine::Label* label : {_nameLabel.get(), _nameBoldLabel.get()}) {
        if (!label) continue;
        label->SetText(unit.Name);
        // Set both ways, so a cell that is set up again after a nameless message shows its name.
        label->gameObject()->SetActive(!unit.Name.empty());
    }
    if (engine::Label* label = _messageLabel.get()) {
        label->SetText(unit.Message);
        // Lifts any limit on visible characters, so the message appears whole.
        label->SetMaxVisibleCharacters(INT_MAX);
    }
    if (engine::Image* face = _faceImage.get()) {
        // A missing pattern and an empty path both count as no face, and no sprite is requested.
        const bool hasFace = unit.EmotionPattern && !unit.EmotionPattern->BasePath().empty();
        face->gameObject()->SetActive(hasFace);
        if (hasFace) face->SetSprite(Scripts::Utility::SpriteManager::GetSprite(unit.EmotionPattern->BasePath()));
    }
}

} // namespace Korvane::Vellicor
