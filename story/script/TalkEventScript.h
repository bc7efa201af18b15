#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "foundation/LocalizedString.h"

namespace Korvane::Vellicor {

using Scripts::Language;
using Scripts::LocalizedString;

// One talk event as authored: an ordered list of lines, each naming a control, up to four
// parameters, a message in both languages and a flag condition.
//
// Stored as a UTF-8 CSV asset with the columns of the sheet it was imported from ("flag",
// "control", "param1" to "param4", "message", "message_en"); its messages already hold the
// rich-text form of the markup.
class TalkEventScript {
public:
    using FlagSet = std::unordered_set<std::string>;
    using Row = std::map<std::string, std::string, std::less<>>;

    class Line {
    public:
        Line() = default;
        Line(std::string requiredFlag, std::string controlName, std::string param1, std::string param2,
             std::string param3, std::string param4, LocalizedString message)
            : _requiredFlag(std::move(requiredFlag)), _controlName(std::move(controlName)), _param1(std::move(param1)),
              _param2(std::move(param2)), _param3(std::move(param3)), _param4(std::move(param4)),
              _message(std::move(message)) {}
        // A sheet row; both message texts pass through the markup. A missing column reads as "".
        explicit Line(const Row& row);

        const std::string& RequiredFlag() const { return _requiredFlag; }
        const std::string& ControlName() const { return _controlName; }
        const std::string& Param1() const { return _param1; }
        const std::string& Param2() const { return _param2; }
        const std::string& Param3() const { return _param3; }
        const std::string& Param4() const { return _param4; }
        // In the current language.
        const std::string& Message() const { return _message.Get(); }
        const LocalizedString& LocalizedMessage() const { return _message; }

        // The import check of a plain message line: (valid, error text).
        std::pair<bool, std::string> ValidateShowingMessage() const;

    private:
        std::string _requiredFlag;
        std::string _controlName;
        std::string _param1;
        std::string _param2;
        std::string _param3;
        std::string _param4;
        LocalizedString _message;
    };

    static constexpr std::string_view ResourceFolder = "TalkEvents/Scripts/";
    // The columns of sheets and assets, in order.
    static const std::vector<std::string>& Columns();

    TalkEventScript() = default;
    explicit TalkEventScript(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    std::vector<Line> Lines() const { return _lines; }
    const std::vector<Line>& LinesView() const { return _lines; }
    void AddLine(Line line) { _lines.push_back(std::move(line)); }
    void ClearLines() { _lines.clear(); }

    static std::string GetResourcePath(std::string_view id);
    // Letters, digits and "_" only; any other id names no script.
    static bool IsValidId(std::string_view id);
    // Null when there is no such script (or the id is not valid). A malformed asset throws
    // engine::AssetError naming the file and line.
    static std::shared_ptr<const TalkEventScript> LoadFromResources(std::string_view id);
    static bool ScriptExists(std::string_view id);

    // The asset's text and back. Parse throws engine::AssetError for a malformed text or a
    // missing column.
    static TalkEventScript Parse(std::string_view text, std::string id, std::string_view address);
    std::string ToAssetText() const;

    // The flag condition of a line: "&"-joined parts, each trimmed; "!" at the ends negates.
    static bool IsConditionMet(std::string_view condition, const FlagSet& flags);

private:
    std::string _id;
    std::vector<Line> _lines;
};

} // namespace Korvane::Vellicor
