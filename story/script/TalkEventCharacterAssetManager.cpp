/*
 * Loads the labelled character assets into one list and answers lookups from it. Lookups walk the
 * list in load order, so the first match wins where two characters share a name. The pointers
 * handed out belong to the list and are good only while it keeps the character.
 */
#include "story/script/TalkEventCharacterAssetManager.h"

#include <exception>
#include <string>

#include "engine/assets/AssetSystem.h"
#include "engine/core/Engine.h"

namespace Korvane::Vellicor {

void TalkEventCharacterAssetManager::LoadAssets() {
    _eventCharacters.clear();
    std::vector<std::string> addresses;
    try {
        // When the listing itself fails, the list stays empty and lookups give null.
        addresses = engine::Assets().LabelAddresses(TalkEventCharacter::Label);
    } catch (const std::exception&) {
        engine::ReportError(std::current_exception(), "TalkEventCharacterAssetManager");
        return;
    }
    for (const std::string& address : addresses) {
        try {
            _eventCharacters.push_back(
                std::make_shared<const TalkEventCharacter>(TalkEventCharacter::Parse(engine::Assets().LoadText(address), address)));
        } catch (const std::exception&) {
            engine::ReportError(std::current_exception(), "TalkEventCharacterAssetManager");
        }
    }
}

const TalkEventCharacter* TalkEventCharacterAssetManager::GetCharacter(std::string_view name) const {
    for (const auto& character : _eventCharacters) {
        if (character->Name() == name) return character.get();
    }
    return nullptr;
}

const TalkEventCharacter* TalkEventCharacterAssetManager::GetCharacterById(std::string_view id) const {
    for (const auto& character : _eventCharacters) {
        if (character->Id() == id) return character.get();
    }
    return nullptr;
}

const TalkEventCharacter* TalkEventCharacterAssetManager::GetFaceCharacter(std::string_view name) const {
    // The mark is several bytes long in UTF-8, so trimming removes mark.size() bytes at a time.
    constexpr std::string_view mark = "？";
    while (name.starts_with(mark)) name.remove_prefix(mark.size());
    while (name.ends_with(mark)) name.remove_suffix(mark.size());
    // Part of a name is enough: "？ミナ？" is trimmed to "ミナ" and matches an Icon character named
    // "ミナ先生". Characters of other types are passed over, even when the name is exactly the same.
    for (const auto& character : _eventCharacters) {
        if (character->Type() == TalkEventCharacter::DisplayType::Icon &&
            character->Name().find(name) != std::string::npos) {
            return character.get();
        }
    }
    return nullptr;
}

} // namespace Korvane::Vellicor
