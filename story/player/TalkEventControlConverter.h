#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "story/controls/TalkEventControl.h"
#include "story/script/TalkEventScript.h"

namespace Korvane::Vellicor {

// Turns a script's lines into the flat list of controls the player runs, and holds the script
// language: control names, backgrounds, music, colours, signs and choice kinds.
class TalkEventControlConverter {
public:
    using ControlList = std::vector<std::shared_ptr<const TalkEventControls::TalkEventControl>>;

    // Thrown for a line the converter cannot use (a duration that is no number).
    struct ConversionError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    TalkEventControlConverter() = default;

    // Throws ConversionError naming the line (1 is the first line after the header).
    ControlList Convert(const TalkEventScript& script);
    void AddControl(std::shared_ptr<TalkEventControls::TalkEventControl> control, const std::string& requiredFlag,
                    bool isConcurrent);
    void SetReplaceMap(std::vector<std::pair<std::string, std::string>> map) { _textReplaceMap = std::move(map); }
    std::string ReplaceText(std::string text) const;

    // The 18 control names.
    static const std::vector<std::string>& ControlNames();
    static bool IsBackgroundName(std::string_view name);
    static bool IsMusicName(std::string_view name);

private:
    void ConvertLine(const TalkEventScript::Line& line);
    void AddMessage(const TalkEventScript::Line& line, float speed, bool shake);
    void AddHideAll(const std::string& flag);

    ControlList _controls;
    std::vector<std::pair<std::string, std::string>> _textReplaceMap;
};

} // namespace Korvane::Vellicor
