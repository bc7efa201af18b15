/*
 * Turns a folder of CSV sheets into characters and scripts, checks them against the rules of talk
 * events, and renders them as asset texts. Data flows one way: ImportFolder reads the sheets into
 * a Content, Check inspects it, AssetFiles turns it into a map of address to text, and Differences
 * compares that map with a folder on disk. The functions share no changing state, and nothing here
 * writes a file. Malformed sheets stop the import with an exception, whereas Check gathers broken
 * rules as texts and lets the caller decide. AssetFiles and Differences do not call Check, so a
 * caller who wants the rules enforced must run it first.
 */
#include "story/script/TalkEventSheets.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/AssetError.h"
#include "engine/assets/CsvTable.h"
#include "engine/core/Format.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"
#include "story/player/TalkEventControlConverter.h"
#include "story/script/CsvText.h"

namespace Korvane::Vellicor {

namespace {

// Binary mode keeps line endings as they are on disk, which Differences needs because it compares
// texts byte by byte. A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The tags a message may contain although the rich text parser does not handle them. The set is
// built once, on the first call, and holds 23 names: the user, seven ranks, three soldiers, and
// six each of snorm and pnorm, whose numbering starts at 2.
const std::set<std::string>& Placeholders() {
    static const std::set<std::string> names = [] {
        std::set<std::string> out{"<user>"};
        for (int i = 1; i <= 7; ++i) out.insert(engine::Format("<rank_{0}>", i));
        for (int i = 1; i <= 3; ++i) out.insert(engine::Format("<soldier_{0}>", i));
        for (int i = 2; i <= 7; ++i) {
            out.insert(engine::Format("<snorm_{0}>", i));
            out.insert(engine::Format("<pnorm_{0}>", i));
        }
        return out;
    }();
    return names;
}

// Exact match against the four controls that show a message; Check uses it to give all of them the
// same tests.
bool IsMessageControl(const std::string& name) {
    return name == "メッセージ表示" || name == "高速メッセージ表示" || name == "低速メッセージ表示" ||
           name == "揺れメッセージ表示";
}

// The whole text has to be consumed, because stof stops quietly at the first character it cannot
// use. For "1.5s" it reports 3 used characters out of 4, so the text is rejected. Text without a
// leading number, or with one too large for a float, makes stof throw and also counts as no
// number.
bool IsNumber(const std::string& text) {
    if (text.empty()) return false;
    std::size_t used = 0;
    try {
        (void)std::stof(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == text.size();
}

// The flags a condition tests, negated or not.
std::vector<std::string> TestedFlags(const std::string& condition) {
    // Splits at '&', then trims blanks and strips '!' from both ends of each part, so "!male &
    // rich" gives "male" and "rich". An empty condition yields no flags, but an empty part, as
    // after the '&' in "male&", is kept as an empty name, which Check then reports as a flag
    // nobody set.
    std::vector<std::string> out;
    std::size_t start = 0;
    while (!condition.empty()) {
        const std::size_t amp = condition.find('&', start);
        std::string part = condition.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        // For a part made only of blanks the search returns npos, so this erases everything; the
        // next line then computes npos + 1, which is 0, and leaves the part empty.
        part.erase(0, part.find_first_not_of(" \t"));
        part.erase(part.find_last_not_of(" \t") + 1);
        while (!part.empty() && part.front() == '!') part.erase(0, 1);
        while (!part.empty() && part.back() == '!') part.pop_back();
        out.push_back(part);
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return out;
}

} // namespace

// Check demands a script for each of these 50 ids: 7 story, 1 fever, 22 tutorial and 4 times 5
// shop events. Scripts beyond this list are allowed.
std::vector<std::string> TalkEventSheets::RequiredIds() {
    std::vector<std::string> ids;
    for (int i = 1; i <= 7; ++i) ids.push_back(engine::Format("story_{0}", i));
    ids.push_back("fever_start");
    for (int i = 1; i <= 22; ++i) ids.push_back(engine::Format("tutorial_{0}", i));
    for (int shop = 1; shop <= 4; ++shop) {
        for (int n = 1; n <= 5; ++n) ids.push_back(engine::Format("shop_{0}_{1}", shop, n));
    }
    return ids;
}

TalkEventScript TalkEventSheets::ImportScript(const std::string& id, const std::string& sheetText) {
    TalkEventScript script(id);
    // The file name is rebuilt from the id only to give the parser a name for the sheet. Lines are
    // added in row order, and Check depends on that order when it follows flags and choices.
    for (const auto& [line, row] : CsvText::Rows(engine::CsvTable::Parse(sheetText, id + ".csv"), TalkEventScript::Columns())) {
        script.AddLine(TalkEventScript::Line(row));
    }
    return script;
}

// Rows with the same id are merged into one character, in order of first appearance. The first row
// supplies group, names, display type and dot character; on later rows those columns are not read,
// and only the face is added.
std::vector<TalkEventCharacter> TalkEventSheets::ImportCharacters(const std::string& sheetText) {
    std::vector<TalkEventCharacter> characters;
    const auto rows = CsvText::Rows(engine::CsvTable::Parse(sheetText, CharacterSheet), TalkEventCharacter::Columns());
    for (const auto& [line, row] : rows) {
        const std::string address = std::string(CharacterSheet) + ":" + std::to_string(line);
        auto it = std::find_if(characters.begin(), characters.end(),
                               [&](const TalkEventCharacter& c) { return c.Id() == row.at("id"); });
        if (it == characters.end()) {
            TalkEventCharacter character(row.at("id"));
            character.SetGroup(row.at("group"));
            character.SetName(row.at("name"));
            character.SetDisplayName(LocalizedString({row.at("display_name"), row.at("display_name_en")}));
            // The type is checked before the character joins the list, and an unknown one aborts
            // the whole import with the sheet name and line in the message.
            if (!character.SetDisplayType(row.at("type"))) {
                throw engine::AssetError(address + ": unknown display type \"" + row.at("type") + "\"");
            }
            character.SetDotCharacterName(row.at("dot_character"));
            characters.push_back(std::move(character));
            // push_back may move the vector's storage, which would leave the old iterator
            // dangling, so it is taken again before the face is added below.
            it = characters.end() - 1;
        }
        // A row with neither pattern nor base describes a character without a face. It has already
        // done its work by creating the character.
        if (row.at("pattern").empty() && row.at("base").empty()) continue;
        if (!it->AddEmotion(TalkEventCharacter::EmotionPattern(row))) {
            throw engine::AssetError(address + ": face \"" + row.at("pattern") + "\" given twice");
        }
    }
    return characters;
}

// Looks only at the folder itself, not at subfolders, and takes files whose extension is exactly
// ".csv". Without a characters sheet the character list stays empty, and Check then reports the
// speakers that scripts refer to.
TalkEventSheets::Content TalkEventSheets::ImportFolder(const std::filesystem::path& sheets) {
    Content content;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(sheets)) {
        if (entry.is_regular_file() && entry.path().extension() == ".csv") files.push_back(entry.path());
    }
    // Directory iteration has no defined order. Sorting makes the same sheet fail first on each
    // run when several are malformed.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const std::string text = ReadFile(file);
        if (file.filename() == CharacterSheet) {
            content.characters = ImportCharacters(text);
        } else {
            // The file name without its extension is the event id, so "shop_1_2.csv" becomes
            // script "shop_1_2" and satisfies that entry of RequiredIds.
            const std::string id = file.stem().string();
            content.scripts.emplace(id, ImportScript(id, text));
        }
    }
    return content;
}

// Works in three passes: the characters, the presence of required scripts, then each script line
// by line. It keeps going after an error, so one run lists the problems together.
std::vector<std::string> TalkEventSheets::Check(const Content& content) {
    std::vector<std::string> errors;
    std::set<std::string> ids;
    std::set<std::string> names;
    for (const TalkEventCharacter& character : content.characters) {
        if (!TalkEventScript::IsValidId(character.Id())) errors.push_back("character id \"" + character.Id() + "\" is not valid");
        if (!ids.insert(character.Id()).second) errors.push_back("character id \"" + character.Id() + "\" given twice");
        if (character.Name().empty()) errors.push_back("character \"" + character.Id() + "\" has no name");
        // Scripts refer to characters by name, not by id, and findCharacter takes the first match.
        // A second character with the same name could never be reached.
        if (!names.insert(character.Name()).second) errors.push_back("character name \"" + character.Name() + "\" given twice");
        if (character.Type() == TalkEventCharacter::DisplayType::StandPicture && !character.GetDefaultEmotion()) {
            errors.push_back("character \"" + character.Id() + "\" stands on the stage without a picture");
        }
        // A narrator may go without a name plate; anyone shown needs a name.
        for (Language language : {Language::Japanese, Language::English}) {
            // The test runs once per language, so a character that lacks both display names is
            // reported twice.
            if (character.Type() != TalkEventCharacter::DisplayType::None &&
                character.LocalizedDisplayName().Get(language).empty()) {
                errors.push_back("character \"" + character.Id() + "\" lacks a display name");
            }
        }
    }
    // Returns a pointer into the content's own vector, which is const here and stays in place for
    // the whole check, or null when no character has the name.
    const auto findCharacter = [&](const std::string& name) -> const TalkEventCharacter* {
        for (const auto& c : content.characters) {
            if (c.Name() == name) return &c;
        }
        return nullptr;
    };
    for (const std::string& id : RequiredIds()) {
        if (!content.scripts.contains(id)) errors.push_back("no script \"" + id + "\"");
    }
    const auto& controlNames = TalkEventControlConverter::ControlNames();
    for (const auto& [id, script] : content.scripts) {
        // Flags are gathered in line order, starting with the two that need no line to set them. A
        // condition may therefore test only what an earlier line set; a line that sets a flag is
        // tested before its own flag is added.
        std::set<std::string> flags{"male", "female"};
        // Tracks whether choices, and likewise input words, are waiting to be shown. Adding opens
        // the group and showing closes it, so add, add, show passes, while a second show without a
        // new add is an error.
        bool choiceOpen = false;
        bool inputOpen = false;
        const auto& lines = script.LinesView();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const TalkEventScript::Line& line = lines[i];
            // Counts the script's lines from 1, which need not equal the row number in the CSV
            // file.
            const std::string where = id + " line " + std::to_string(i + 1) + ": ";
            const std::string& name = line.ControlName();
            if (std::find(controlNames.begin(), controlNames.end(), name) == controlNames.end()) {
                errors.push_back(where + "unknown control \"" + name + "\"");
                // The meaning of the parameters depends on the control, so nothing else on this
                // line can be judged. A flag it was meant to set stays unknown too, which can
                // cause follow-up errors on later lines.
                continue;
            }
            if (auto [valid, error] = line.ValidateShowingMessage(); !valid) errors.push_back(where + error);
            for (const std::string& flag : TestedFlags(line.RequiredFlag())) {
                if (flag == "skipped") errors.push_back(where + "tests \"skipped\", which no line after a skip reaches");
                else if (!flags.contains(flag)) errors.push_back(where + "tests \"" + flag + "\", set by no earlier line");
            }
            // Holds copies of both language texts, Japanese first, and the list's backing array
            // lives as long as this variable. The lambdas below run over both, so a fault in
            // either language is reported.
            const auto messages = {line.LocalizedMessage().Get(Language::Japanese), line.LocalizedMessage().Get(Language::English)};
            const auto checkTags = [&](bool placeholdersAllowed) {
                for (const std::string& text : messages) {
                    for (const std::string& tag : engine::ParseRichText(text, 30).literalTags) {
                        // Placeholders pass only where the caller allows them. Message lines do;
                        // choices, input words and the input window do not, so "<user>" is an
                        // error there.
                        if (!placeholdersAllowed || !Placeholders().contains(tag)) {
                            errors.push_back(where + "\"" + tag + "\" is no tag the window knows");
                        }
                    }
                }
            };
            const auto checkVisible = [&] {
                for (const std::string& text : messages) {
                    // Tested after the markup is parsed away, so a text made only of tags, spaces,
                    // tabs or line breaks counts as invisible.
                    const std::string plain = engine::ParseRichText(text, 30).plainText;
                    if (plain.find_first_not_of(" \t\n") == std::string::npos) {
                        errors.push_back(where + "a message without a visible character");
                    }
                }
            };
            const auto checkSeconds = [&](const std::string& text, bool mayBeEmpty) {
                if ((text.empty() && !mayBeEmpty) || (!text.empty() && !IsNumber(text))) {
                    errors.push_back(where + "\"" + text + "\" is no number of seconds");
                }
            };
            const auto checkCharacter = [&](const std::string& speaker, const std::string& emotion) {
                // An empty speaker is accepted here; the control that shows a picture adds its own
                // test for it.
                if (speaker.empty()) return;
                const TalkEventCharacter* character = findCharacter(speaker);
                if (!character) {
                    errors.push_back(where + "no character \"" + speaker + "\"");
                } else if (!emotion.empty() && !character->HasEmotion(emotion)) {
                    errors.push_back(where + "\"" + speaker + "\" has no face \"" + emotion + "\"");
                }
            };
            if (IsMessageControl(name)) {
                checkCharacter(line.Param1(), line.Param2());
                checkTags(true);
                checkVisible();
            } else if (name == "立ち絵表示") {
                checkCharacter(line.Param1(), line.Param2());
                if (line.Param1().empty()) errors.push_back(where + "a picture of nobody");
            } else if (name == "立ち絵非表示") {
                // Without a name this passes, unlike showing a picture, where a name is required.
                checkCharacter(line.Param1(), "");
            } else if (name == "セットアップ" || name == "背景変更") {
                if (!TalkEventControlConverter::IsBackgroundName(line.Param1())) {
                    errors.push_back(where + "unknown background \"" + line.Param1() + "\"");
                }
                if (name == "セットアップ" && !TalkEventControlConverter::IsMusicName(line.Param2())) {
                    errors.push_back(where + "unknown music \"" + line.Param2() + "\"");
                }
                // For a background change the second parameter is a time and may be left empty;
                // for the setup control the same column is the music name tested above.
                if (name == "背景変更") checkSeconds(line.Param2(), true);
            } else if (name == "BGM再生") {
                if (!TalkEventControlConverter::IsMusicName(line.Param1())) {
                    errors.push_back(where + "unknown music \"" + line.Param1() + "\"");
                }
                checkSeconds(line.Param2(), true);
            } else if (name == "ウェイト" || name == "フェードイン" || name == "フェードアウト") {
                // The wait control keeps its seconds in the first parameter, the two fades keep
                // theirs in the second.
                checkSeconds(name == "ウェイト" ? line.Param1() : line.Param2(), true);
            } else if (name == "選択肢追加") {
                checkTags(false);
                checkVisible();
                // The first parameter names the flag of this choice, and from here on later lines
                // may test it.
                flags.insert(line.Param1());
                choiceOpen = true;
            } else if (name == "選択肢表示") {
                if (!choiceOpen) errors.push_back(where + "choices shown with none added");
                choiceOpen = false;
            } else if (name == "入力ワード追加") {
                checkTags(false);
                for (const std::string& word : messages) {
                    // Each word needs 1 to 7 UTF-16 units in both languages. A character outside
                    // the basic plane takes two units, so four of them already exceed the limit.
                    if (word.empty() || engine::utf8::Utf16Length(word) > 7) {
                        errors.push_back(where + "the word \"" + word + "\" does not fit the input");
                    }
                }
                flags.insert(line.Param1());
                inputOpen = true;
            } else if (name == "入力ウィンドウ表示") {
                if (!inputOpen) errors.push_back(where + "an input with no words");
                checkTags(false);
                checkVisible();
                // The window sets a flag of its own besides those of its words, so later lines may
                // test either.
                flags.insert(line.Param1());
                inputOpen = false;
            }
        }
        // A group still open at the end of the script would never reach the player. Adding more
        // after a show reopens it, so this catches a late addition as well.
        if (choiceOpen) errors.push_back(id + ": choices added and never shown");
        if (inputOpen) errors.push_back(id + ": input words added and never asked");
    }
    return errors;
}

// Builds the texts in memory only. The label file lists the character addresses, in sheet order,
// but not the scripts. Two characters with the same id would share one address and the later text
// would replace the earlier one; Check reports such ids.
std::map<std::string, std::string> TalkEventSheets::AssetFiles(const Content& content) {
    std::map<std::string, std::string> files;
    std::string labels = "# Written by tools/import_talk_events from sheets/talk_events.\n[TalkEvents]\n";
    for (const TalkEventCharacter& character : content.characters) {
        const std::string address = TalkEventCharacter::GetResourcePath(character.Id());
        files[address] = character.ToAssetText();
        labels += address + "\n";
    }
    files["labels.txt"] = labels;
    for (const auto& [id, script] : content.scripts) files[TalkEventScript::GetResourcePath(id)] = script.ToAssetText();
    return files;
}

// Gathers what has to change on disk to match the content. A missing or different file appears
// with its new text, a file the content does not know with an empty text; an empty result means
// both sides agree.
std::map<std::string, std::string> TalkEventSheets::Differences(const Content& content,
                                                                const std::filesystem::path& assetsRoot) {
    std::map<std::string, std::string> out;
    const auto files = AssetFiles(content);
    for (const auto& [address, text] : files) {
        const auto path = assetsRoot / address;
        if (!std::filesystem::exists(path) || ReadFile(path) != text) out[address] = text;
    }
    for (const char* folder : {"TalkEvents/Scripts", "TalkEvents/Characters"}) {
        const auto dir = assetsRoot / folder;
        // Iterating a folder that does not exist would throw, and a missing folder holds no
        // strays. Its missing files were already found by the loop above.
        if (!std::filesystem::exists(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            // The address is put together with "/" to match the keys of AssetFiles on any
            // platform; the native path separator could differ.
            const std::string address = std::string(folder) + "/" + entry.path().filename().string();
            if (!files.contains(address)) out[address] = "";
        }
    }
    return out;
}

} // namespace Korvane::Vellicor
