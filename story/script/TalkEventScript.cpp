/*
 * Holds the lines of a talk event and reads, writes and checks them. Sheet rows come in through
 * Line(Row), which runs the markup; stored text comes in through Parse, which does not, as its
 * messages are already converted. LoadFromResources and ScriptExists both test the id before they
 * ask for an asset. IsConditionMet uses no script state and tests a condition against the flag set
 * it is given.
 */
#include "story/script/TalkEventScript.h"

#include <string_view>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/CsvTable.h"
#include "story/script/CsvText.h"
#include "story/script/TalkEventMarkup.h"

namespace Korvane::Vellicor {

namespace {

std::string Cell(const TalkEventScript::Row& row, std::string_view column) {
    auto it = row.find(column);
    return it == row.end() ? std::string() : it->second;
}

// Returns a view into the caller's characters, so that text has to outlive the result. Only ASCII
// white space is removed; a full-width space stays.
std::string_view Trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

} // namespace

TalkEventScript::Line::Line(const Row& row)
    : _requiredFlag(Cell(row, "flag")), _controlName(Cell(row, "control")), _param1(Cell(row, "param1")),
      _param2(Cell(row, "param2")), _param3(Cell(row, "param3")), _param4(Cell(row, "param4")),
      _message(std::vector<std::string>{TalkEventMarkup::Apply(Cell(row, "message")),
                                        TalkEventMarkup::Apply(Cell(row, "message_en"))}) {}

// The checks run in order and the first failure is the one reported: emotion "3" without a speaker
// is reported as an emotion without speaker, not as an invalid one. Controls other than the
// message one pass without a look at their parameters.
std::pair<bool, std::string> TalkEventScript::Line::ValidateShowingMessage() const {
    if (_controlName.empty()) return {false, "コントロール名が空白"};
    if (_controlName != "メッセージ表示") return {true, ""};
    const std::string& speaker = _param1;
    const std::string& emotion = _param2;
    const std::string& sign = _param3;
    if (speaker.empty() && !emotion.empty()) return {false, "話者なしのエモーション： " + emotion};
    if (speaker.empty() && emotion.empty() && !sign.empty()) return {false, "話者なしの漫符： " + sign};
    if (emotion != "" && emotion != "1" && emotion != "2") return {false, "不正なエモーション： " + emotion};
    if (sign != "" && sign != "ニコニコ" && sign != "イライラ" && sign != "汗" && sign != "ショック") {
        return {false, "不正な漫符： " + sign};
    }
    return {true, ""};
}

// ToAssetText writes its cells by position, so a change of order here has to be made there too.
const std::vector<std::string>& TalkEventScript::Columns() {
    static const std::vector<std::string> columns{"flag",   "control", "param1",  "param2",
                                                  "param3", "param4",  "message", "message_en"};
    return columns;
}

std::string TalkEventScript::GetResourcePath(std::string_view id) {
    return std::string(ResourceFolder) + "script_" + std::string(id) + ".asset";
}

bool TalkEventScript::IsValidId(std::string_view id) {
    if (id.empty()) return false;
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

std::shared_ptr<const TalkEventScript> TalkEventScript::LoadFromResources(std::string_view id) {
    // Tested before the path is built, so an id such as "a/b" gives null without a question to the
    // asset system.
    if (!IsValidId(id)) return nullptr;
    const std::string path = GetResourcePath(id);
    if (!engine::Assets().Exists(path)) return nullptr;
    return std::make_shared<const TalkEventScript>(Parse(engine::Assets().LoadText(path), std::string(id), path));
}

bool TalkEventScript::ScriptExists(std::string_view id) {
    return IsValidId(id) && engine::Assets().Exists(GetResourcePath(id));
}

TalkEventScript TalkEventScript::Parse(std::string_view text, std::string id, std::string_view address) {
    TalkEventScript script(std::move(id));
    for (const auto& [line, row] : CsvText::Rows(engine::CsvTable::Parse(text, address), Columns())) {
        // Uses the constructor that takes cells, not Line(row), which would run the markup a
        // second time: the "(" in a stored "<color=blue>(" would get another colour tag.
        script.AddLine(Line(row.at("flag"), row.at("control"), row.at("param1"), row.at("param2"), row.at("param3"),
                            row.at("param4"), LocalizedString({row.at("message"), row.at("message_en")})));
    }
    return script;
}

std::string TalkEventScript::ToAssetText() const {
    std::vector<std::vector<std::string>> rows;
    for (const Line& line : _lines) {
        // Both languages are asked for by name, because Message() gives only the current one.
        rows.push_back({line.RequiredFlag(), line.ControlName(), line.Param1(), line.Param2(), line.Param3(),
                        line.Param4(), line.LocalizedMessage().Get(Language::Japanese),
                        line.LocalizedMessage().Get(Language::English)});
    }
    return CsvText::Write(Columns(), rows);
}

// All parts have to hold. With only the flag "a" set, "a & !b" is true: "a" is present and "b" is
// absent as wanted. "a & b" fails at its second part.
bool TalkEventScript::IsConditionMet(std::string_view condition, const FlagSet& flags) {
    if (condition.empty()) return true;
    std::size_t start = 0;
    while (true) {
        const std::size_t amp = condition.find('&', start);
        // For the last part amp is npos, which as a length means the rest of the text. In "a&" the
        // second start equals the size, which substr accepts, giving an empty part.
        std::string_view part = Trim(condition.substr(start, amp == std::string_view::npos ? amp : amp - start));
        bool negated = false;
        // Any number of leading marks negates once, so "!!a" means the same as "!a".
        if (!part.empty() && part.front() == '!') {
            negated = true;
            while (!part.empty() && part.front() == '!') part.remove_prefix(1);
            while (!part.empty() && part.back() == '!') part.remove_suffix(1);
        }
        // The empty flag is never set: a bare empty part is false, a lone "!" true.
        const bool present = !part.empty() && flags.contains(std::string(part));
        // A part fails when a plain flag is absent (both false) or a negated one is present (both
        // true).
        if (negated == present) return false;
        if (amp == std::string_view::npos) return true;
        start = amp + 1;
    }
}

} // namespace Korvane::Vellicor
