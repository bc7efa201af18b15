#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Per recipe: bought, and the new mark.
class Recipes : public SaveDataBase {
public:
    // One recipe of the recipe table.
    class Recipe {
    public:
        explicit Recipe(int id);
        Recipe(const Recipe&) = delete;
        Recipe& operator=(const Recipe&) = delete;

        void RegisterTo(std::vector<ISaveValue*>& saveValues);

        SaveValue::SaveValueBoolean IsPurchased;
        SaveValue::SaveValueBoolean IsNew;
    };

    std::string FileName() const override { return "recipe.dat"; }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveDataRows<Recipe> _items;
};

} // namespace Korvane::Scripts::SaveData::SaveData
