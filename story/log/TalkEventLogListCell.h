#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListCellView.h"
#include "story/player/TalkEventLog.h"

namespace Korvane::Vellicor {

// One message of the log: the speaker's name in bold above the message, the speaker's face beside.
class TalkEventLogListCell : public engine::ListCellView {
public:
    static constexpr float Height = 190;

    TalkEventLogListCell() = default;
    TalkEventLogListCell(const TalkEventLogListCell&) = default;

    void Setup(const TalkEventLog::Unit& unit);

    void SetParts(engine::Label* nameLabel, engine::Label* nameBoldLabel, engine::Label* messageLabel,
                  engine::Image* faceImage) {
        _nameLabel = nameLabel;
        _nameBoldLabel = nameBoldLabel;
        _messageLabel = messageLabel;
        _faceImage = faceImage;
    }
    engine::Label* nameLabel() const { return _nameLabel.get(); }
    engine::Label* messageLabel() const { return _messageLabel.get(); }
    engine::Image* faceImage() const { return _faceImage.get(); }

private:
    engine::Ref<engine::Label> _nameLabel;
    // The same name again one unit to the side: the label has no bold face of its own.
    engine::Ref<engine::Label> _nameBoldLabel;
    engine::Ref<engine::Label> _messageLabel;
    engine::Ref<engine::Image> _faceImage;
};

} // namespace Korvane::Vellicor
