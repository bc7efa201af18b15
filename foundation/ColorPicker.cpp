/*
 * Looks colours up by name in a dictionary held as an engine service. The first pick loads the
 * table and builds the dictionary; later picks only search it.
 */
#include "foundation/ColorPicker.h"

#include <functional>
#include <optional>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "foundation/ColorScriptableObject.h"

namespace Korvane::Scripts::Utility {

namespace {

// Together with std::equal_to<> this lets find take a string_view without building a std::string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct ColorTable : engine::EngineService {
    std::optional<std::unordered_map<std::string, ColorDefine, NameHash, std::equal_to<>>> colorDictionary;
};

} // namespace

engine::Color ColorPicker::Pick(std::string_view colorName) {
    auto& colorTable = engine::Engine::Current().Service<ColorTable>();
    if (!colorTable.colorDictionary) {
        // Filled locally and moved in last, so a load that throws leaves the dictionary unset and
        // the next pick tries again.
        std::unordered_map<std::string, ColorDefine, NameHash, std::equal_to<>> colors;
        const ColorScriptableObject table = ColorScriptableObject::Load(ScriptableObjectAssetPath);
        for (const ColorDefine& define : table.Colors()) {
            colors.insert_or_assign(define.Name, define);
        }
        colorTable.colorDictionary = std::move(colors);
    }
    const auto it = colorTable.colorDictionary->find(colorName);
    return it != colorTable.colorDictionary->end() ? it->second.Color : engine::Color::white();
}

} // namespace Korvane::Scripts::Utility
