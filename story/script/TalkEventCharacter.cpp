/*
 * Holds one talk event speaker and moves it between CSV text and memory. LoadFromResources finds
 * the asset and hands its text to Parse, which takes the character's own values from the first row
 * and passes the face rows to AddEmotion; ToAssetText writes the same columns back. Faces live in
 * an ordered list, and lookups by name go through a map built from that list on first use, so
 * faces have to be added before the first lookup.
 */
#include "story/script/TalkEventCharacter.h"

#include <array>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSystem.h"
#include "engine/assets/CsvTable.h"
#include "story/script/CsvText.h"

namespace Korvane::Vellicor {

namespace {

// Read in both directions: SetDisplayType goes from name to value and TypeName from value to name,
// so the name ToAssetText writes is one Parse accepts.
constexpr std::array<std::pair<std::string_view, TalkEventCharacter::DisplayType>, 4> TypeNames{{
    {"なし", TalkEventCharacter::DisplayType::None},
    {"アイコン", TalkEventCharacter::DisplayType::Icon},
    {"立ち絵", TalkEventCharacter::DisplayType::StandPicture},
    {"ちびキャラ", TalkEventCharacter::DisplayType::DotCharacter},
}};

std::string_view TypeName(TalkEventCharacter::DisplayType type) {
    for (const auto& [name, value] : TypeNames) {
        if (value == type) return name;
    }
    return "なし";
}

} // namespace

// A column missing from the row leaves its field empty. The character id stays empty until
// AddEmotion sets it.
TalkEventCharacter::EmotionPattern::EmotionPattern(const Row& row) {
    if (auto it = row.find("pattern"); it != row.end()) _emotionName = it->second;
    if (auto it = row.find("base"); it != row.end()) _basePath = it->second;
}

// ToAssetText fills its cells by position, so this order and the one in its head lambda have to
// change together.
const std::vector<std::string>& TalkEventCharacter::Columns() {
    static const std::vector<std::string> columns{"id",   "group",         "name",    "display_name", "display_name_en",
                                                  "type", "dot_character", "pattern", "base"};
    return columns;
}

// The fields are listed by hand: a new one has to be added here, or copies lose it without any
// error.
TalkEventCharacter::TalkEventCharacter(const TalkEventCharacter& other)
    : _id(other._id), _group(other._group), _name(other._name), _displayName(other._displayName),
      _displayType(other._displayType), _emotionPatterns(other._emotionPatterns),
      _dotCharacterName(other._dotCharacterName) {}

TalkEventCharacter& TalkEventCharacter::operator=(const TalkEventCharacter& other) {
    if (this != &other) {
        TalkEventCharacter copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// Gives the first face in the order added. The pointer goes into the list, so adding or clearing
// faces can invalidate it.
const TalkEventCharacter::EmotionPattern* TalkEventCharacter::GetDefaultEmotion() const {
    return _emotionPatterns.empty() ? nullptr : &_emotionPatterns.front();
}

const std::map<std::string, TalkEventCharacter::EmotionPattern, std::less<>>& TalkEventCharacter::EmotionMap() const {
    if (!_emotionMap) {
        _emotionMap.emplace();
        // The map holds copies, so GetEmotionPattern and GetDefaultEmotion give different pointers
        // even for the same face.
        for (const EmotionPattern& pattern : _emotionPatterns) _emotionMap->emplace(pattern.EmotionName(), pattern);
    }
    return *_emotionMap;
}

const TalkEventCharacter::EmotionPattern* TalkEventCharacter::GetEmotionPattern(std::string_view emotionName) const {
    const auto& map = EmotionMap();
    auto it = map.find(emotionName);
    return it == map.end() ? nullptr : &it->second;
}

// Needs an exact match; an unknown name returns false and leaves the type as it was.
bool TalkEventCharacter::SetDisplayType(std::string_view typeName) {
    for (const auto& [name, value] : TypeNames) {
        if (name == typeName) {
            _displayType = value;
            return true;
        }
    }
    return false;
}

// A face name may appear once per character, the empty name included; a repeat returns false and
// leaves the list alone.
bool TalkEventCharacter::AddEmotion(EmotionPattern pattern) {
    for (const EmotionPattern& existing : _emotionPatterns) {
        if (existing.EmotionName() == pattern.EmotionName()) return false;
    }
    pattern.SetCharacterId(_id);
    _emotionPatterns.push_back(std::move(pattern));
    return true;
}

void TalkEventCharacter::ClearParameters() {
    _emotionPatterns.clear();
    // The map has its own copies of the faces, so it has to go with the list, or lookups would
    // still find the old ones.
    _emotionMap.reset();
    _name.clear();
    _displayName = LocalizedString();
}

std::string TalkEventCharacter::GetResourcePath(std::string_view id) {
    return std::string(ResourceFolder) + "character_" + std::string(id) + ".asset";
}

std::shared_ptr<const TalkEventCharacter> TalkEventCharacter::LoadFromResources(std::string_view id) {
    const std::string path = GetResourcePath(id);
    if (!engine::Assets().Exists(path)) return nullptr;
    return std::make_shared<const TalkEventCharacter>(Parse(engine::Assets().LoadText(path), path));
}

TalkEventCharacter TalkEventCharacter::Parse(std::string_view text, std::string_view address) {
    const auto rows = CsvText::Rows(engine::CsvTable::Parse(text, address), Columns());
    // Has to come before front(), which needs at least one row.
    if (rows.empty()) throw engine::AssetError(std::string(address) + ": no character row");
    const Row& first = rows.front().second;
    TalkEventCharacter character(first.at("id"));
    character.SetGroup(first.at("group"));
    character.SetName(first.at("name"));
    character.SetDisplayName(LocalizedString({first.at("display_name"), first.at("display_name_en")}));
    if (!character.SetDisplayType(first.at("type"))) {
        throw engine::AssetError(std::string(address) + ":" + std::to_string(rows.front().first) +
                                 ": unknown display type \"" + first.at("type") + "\"");
    }
    character.SetDotCharacterName(first.at("dot_character"));
    for (const auto& [line, row] : rows) {
        // The first row decides whose asset this is. Later rows are checked for the same id, but
        // their other character columns are not compared.
        if (row.at("id") != character.Id()) {
            throw engine::AssetError(std::string(address) + ":" + std::to_string(line) + ": another character's row");
        }
        // Only a row with both cells empty has no face; a row with just a picture still adds a
        // face, under the empty name.
        if (row.at("pattern").empty() && row.at("base").empty()) continue;
        if (!character.AddEmotion(EmotionPattern(row))) {
            throw engine::AssetError(std::string(address) + ":" + std::to_string(line) + ": face \"" +
                                     row.at("pattern") + "\" given twice");
        }
    }
    return character;
}

std::string TalkEventCharacter::ToAssetText() const {
    std::vector<std::vector<std::string>> rows;
    const auto head = [&](std::string pattern, std::string base) {
        return std::vector<std::string>{_id,
                                        _group,
                                        _name,
                                        _displayName.Get(Language::Japanese),
                                        _displayName.Get(Language::English),
                                        std::string(TypeName(_displayType)),
                                        _dotCharacterName,
                                        std::move(pattern),
                                        std::move(base)};
    };
    // Without this row a character that has no faces would be written as a header alone, which
    // Parse rejects for having no character row.
    if (_emotionPatterns.empty()) rows.push_back(head("", ""));
    for (const EmotionPattern& pattern : _emotionPatterns) rows.push_back(head(pattern.EmotionName(), pattern.BasePath()));
    return CsvText::Write(Columns(), rows);
}

} // namespace Korvane::Vellicor
