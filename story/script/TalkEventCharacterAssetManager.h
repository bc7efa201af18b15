#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/SingletonBase.h"
#include "story/script/TalkEventCharacter.h"

namespace Korvane::Vellicor {

// Every character definition, loaded once on first use from the assets labelled "TalkEvents".
class TalkEventCharacterAssetManager : public SingletonBase<TalkEventCharacterAssetManager> {
public:
    TalkEventCharacterAssetManager() { LoadAssets(); }

    // The first character of exactly that name; null for none.
    const TalkEventCharacter* GetCharacter(std::string_view name) const;
    const TalkEventCharacter* GetCharacterById(std::string_view id) const;
    // The name trimmed of "？" at both ends; the first Icon character whose name holds it.
    const TalkEventCharacter* GetFaceCharacter(std::string_view name) const;
    const std::vector<std::shared_ptr<const TalkEventCharacter>>& Characters() const { return _eventCharacters; }

private:
    // A malformed definition is reported once and left out; the others still load.
    void LoadAssets();

    std::vector<std::shared_ptr<const TalkEventCharacter>> _eventCharacters;
};

} // namespace Korvane::Vellicor
