/*
 * Describes one choice of a talk event: its title, its flag name and the kind of button. The
 * values are moved in at construction and have no setters, so the same control can run again with
 * the same result. The string accessors return references that last only as long as the control.
 */
#pragma once

#include <string>
#include <utility>

#include "story/controls/TalkEventControl.h"
#include "story/stage/SelectionScreen.h"

namespace Korvane::Marquet::TalkEventControls {

using Vellicor::TalkEventControls::TalkEventControl;

class AddingSelectionItem final : public TalkEventControl {
public:
    AddingSelectionItem(std::string title, std::string flagName, Scripts::Scenes::Common::Event::SelectionScreen::ButtonKind buttonKind) : _title(std::move(title)), _flagName(std::move(flagName)), _buttonKind(buttonKind) {}
    const std::string& Title() const { return _title; }
    const std::string& FlagName() const { return _flagName; }
    Scripts::Scenes::Common::Event::SelectionScreen::ButtonKind ButtonKind() const { return _buttonKind; }

    engine::Task<> Do(Marquet::TalkEventPlayer& player) const override;

private:
    std::string _title;
    std::string _flagName;
    Scripts::Scenes::Common::Event::SelectionScreen::ButtonKind _buttonKind;
};

} // namespace Korvane::Marquet::TalkEventControls
