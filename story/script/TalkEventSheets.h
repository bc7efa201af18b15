#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "story/script/TalkEventCharacter.h"
#include "story/script/TalkEventScript.h"

namespace Korvane::Vellicor {

// The authored sheets of talk events and their import into assets, with the rules every script
// and character must keep. Sheets are UTF-8 CSV: one "<id>.csv" per event with the script
// columns, and "characters.csv" with the character columns (one row per face).
class TalkEventSheets {
public:
    static constexpr const char* CharacterSheet = "characters.csv";

    struct Content {
        std::vector<TalkEventCharacter> characters;
        std::map<std::string, TalkEventScript> scripts;
    };

    // The event ids the game plays.
    static std::vector<std::string> RequiredIds();

    // Throws engine::AssetError for a malformed sheet.
    static TalkEventScript ImportScript(const std::string& id, const std::string& sheetText);
    static std::vector<TalkEventCharacter> ImportCharacters(const std::string& sheetText);
    // Every sheet of the folder.
    static Content ImportFolder(const std::filesystem::path& sheets);

    // Broken rules, one text each naming the event and line; empty when all hold.
    static std::vector<std::string> Check(const Content& content);

    // The asset files of the content, by address below the content root, "labels.txt" included.
    static std::map<std::string, std::string> AssetFiles(const Content& content);
    // Address → text of what differs from the files under `assetsRoot` (stray script and
    // character assets too, with an empty text).
    static std::map<std::string, std::string> Differences(const Content& content, const std::filesystem::path& assetsRoot);
};

} // namespace Korvane::Vellicor
