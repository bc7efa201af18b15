/*
 * Carries one word and the flag paired with it as a step of a talk event. Both are fixed at
 * construction, and Do is const, so running the step leaves them unchanged.
 */
#pragma once

#include <string>
#include <utility>

#include "story/controls/TalkEventControl.h"

namespace Korvane::Marquet::TalkEventControls {

using Vellicor::TalkEventControls::TalkEventControl;

class AddingInputWindowWord final : public TalkEventControl {
public:
    AddingInputWindowWord(std::string word, std::string flag) : _word(std::move(word)), _flag(std::move(flag)) {}
    const std::string& Word() const { return _word; }
    const std::string& Flag() const { return _flag; }

    engine::Task<> Do(Marquet::TalkEventPlayer& player) const override;

private:
    std::string _word;
    std::string _flag;
};

} // namespace Korvane::Marquet::TalkEventControls
