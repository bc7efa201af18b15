/*
 * Holds the title of a text input step and the flag to fall back on, both owned as strings by the
 * step.
 */
#pragma once

#include <string>
#include <utility>

#include "story/controls/TalkEventControl.h"

namespace Korvane::Marquet::TalkEventControls {

using Vellicor::TalkEventControls::TalkEventControl;

class ShowingInputWindow final : public TalkEventControl {
public:
    ShowingInputWindow(std::string title, std::string defaultFlag) : _title(std::move(title)), _defaultFlag(std::move(defaultFlag)) {}
    const std::string& Title() const { return _title; }
    const std::string& DefaultFlag() const { return _defaultFlag; }

    engine::Task<> Do(Marquet::TalkEventPlayer& player) const override;

private:
    std::string _title;
    // Added to the player when the typed word matches none of the pooled correct words.
    std::string _defaultFlag;
};

} // namespace Korvane::Marquet::TalkEventControls
