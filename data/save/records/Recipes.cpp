/*
 * Gives each entry of the recipe table a row of two flags and passes their addresses to the base
 * record, which asks for them on its first Initialize.
 */
#include "data/save/records/Recipes.h"

#include <memory>

#include "data/master/MD.h"

namespace Korvane::Scripts::SaveData::SaveData {

namespace {

std::string Suffix(int id) { return std::to_string(id); }

} // namespace

// Recipe 7 gets the keys p_7 and n_7 and starts unpurchased and new.
Recipes::Recipe::Recipe(int id)
    : IsPurchased("p_" + Suffix(id), false),
      IsNew("n_" + Suffix(id), true) {}

void Recipes::Recipe::RegisterTo(std::vector<ISaveValue*>& saveValues) {
    saveValues.insert(saveValues.end(), {
        &IsPurchased,
        &IsNew,
    });
}

void Recipes::RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) {
    for (const auto& data : MasterData::MD::Recipe().GetAllData()) {
        _items.Add(data.Id(), std::make_unique<Recipe>(data.Id())).RegisterTo(saveValues);
    }
}

} // namespace Korvane::Scripts::SaveData::SaveData
