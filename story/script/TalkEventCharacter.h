#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/LocalizedString.h"

namespace Korvane::Vellicor {

using Scripts::Language;
using Scripts::LocalizedString;

// A speaker of talk events: the name the scripts write, the name shown, how it is shown and its
// faces.
//
// Stored as a UTF-8 CSV asset, one row per face (a character without faces has one row with the
// face columns empty): "id", "group", "name", "display_name", "display_name_en", "type" (the
// type name), "dot_character", "pattern", "base". The character's own columns are read from the
// first row.
class TalkEventCharacter {
public:
    using Row = std::map<std::string, std::string, std::less<>>;

    enum class DisplayType : int { None = 0, Icon = 1, StandPicture = 2, DotCharacter = 3 };

    class EmotionPattern {
    public:
        EmotionPattern() = default;
        EmotionPattern(std::string emotionName, std::string basePath)
            : _emotionName(std::move(emotionName)), _basePath(std::move(basePath)) {}
        // "pattern" gives the emotion name and "base" the picture.
        explicit EmotionPattern(const Row& row);

        const std::string& EventCharacterId() const { return _eventCharacterId; }
        void SetCharacterId(std::string id) { _eventCharacterId = std::move(id); }
        const std::string& EmotionName() const { return _emotionName; }
        const std::string& BasePath() const { return _basePath; }

    private:
        std::string _eventCharacterId;
        std::string _emotionName;
        std::string _basePath;
    };

    static constexpr std::string_view ResourceFolder = "TalkEvents/Characters/";
    static constexpr std::string_view Label = "TalkEvents";
    static const std::vector<std::string>& Columns();

    TalkEventCharacter() = default;
    explicit TalkEventCharacter(std::string id) : _id(std::move(id)) {}
    // The map is rebuilt by a copy on first use.
    TalkEventCharacter(const TalkEventCharacter& other);
    TalkEventCharacter& operator=(const TalkEventCharacter& other);

    const std::string& Id() const { return _id; }
    const std::string& Group() const { return _group; }
    void SetGroup(std::string group) { _group = std::move(group); }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& DisplayName() const { return _displayName.Get(); }
    const LocalizedString& LocalizedDisplayName() const { return _displayName; }
    void SetDisplayName(LocalizedString name) { _displayName = std::move(name); }
    DisplayType Type() const { return _displayType; }
    const std::string& DotCharacterName() const { return _dotCharacterName; }
    const std::vector<EmotionPattern>& EmotionPatterns() const { return _emotionPatterns; }

    // Null for a character without faces.
    const EmotionPattern* GetDefaultEmotion() const;
    const EmotionPattern* GetEmotionPattern(std::string_view emotionName) const;
    bool HasEmotion(std::string_view emotionName) const { return GetEmotionPattern(emotionName) != nullptr; }
    const std::map<std::string, EmotionPattern, std::less<>>& EmotionMap() const;

    // Import step.
    bool SetDisplayType(std::string_view typeName);
    bool SetDotCharacterName(std::string name) {
        _dotCharacterName = std::move(name);
        return true;
    }
    bool AddEmotion(EmotionPattern pattern);
    void ClearParameters();

    static std::string GetResourcePath(std::string_view id);
    // Null when there is no such asset.
    static std::shared_ptr<const TalkEventCharacter> LoadFromResources(std::string_view id);
    // Throws engine::AssetError for a malformed text, a missing column, an unknown type name or
    // a repeated face.
    static TalkEventCharacter Parse(std::string_view text, std::string_view address);
    std::string ToAssetText() const;

private:
    std::string _id;
    std::string _group;
    std::string _name;
    LocalizedString _displayName;
    DisplayType _displayType = DisplayType::None;
    std::vector<EmotionPattern> _emotionPatterns;
    std::string _dotCharacterName;
    mutable std::optional<std::map<std::string, EmotionPattern, std::less<>>> _emotionMap;
};

} // namespace Korvane::Vellicor
