#pragma once

#include <string>

#include "engine/task/Task.h"

namespace Korvane::Marquet {
class TalkEventPlayer;
}

namespace Korvane::Vellicor::TalkEventControls {

// One step of a talk event. The player runs it with itself as the argument; it finishes at once
// or when its effect is over.
class TalkEventControl {
public:
    virtual ~TalkEventControl() = default;

    const std::string& RequiredFlag() const { return _requiredFlag; }
    void SetRequiredFlag(std::string flag) { _requiredFlag = std::move(flag); }
    bool IsConcurrent() const { return _isConcurrent; }
    void SetConcurrent(bool isConcurrent) { _isConcurrent = isConcurrent; }

    virtual engine::Task<> Do(Marquet::TalkEventPlayer& player) const = 0;

private:
    std::string _requiredFlag;
    bool _isConcurrent = false;
};

} // namespace Korvane::Vellicor::TalkEventControls
