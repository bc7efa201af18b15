#pragma once

#include <string>
#include <vector>

#include "data/save/records/SaveDataBase.h"
#include "data/save/records/SaveDataRows.h"
#include "data/save/values/SaveValueBoolean.h"

namespace Korvane::Scripts::SaveData::SaveData {

// Per recipe row: bought, and whether it still carries a new mark. An id without a row throws
// engine::KeyNotFoundException.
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

    void SetPurchased(int id, bool purchased) { _items.Get(id).IsPurchased.Set(purchased); }
    bool IsPurchased(int id) const { return _items.Get(id).IsPurchased.Value(); }
    void SetNew(int id, bool isNew) { _items.Get(id).IsNew.Set(isNew); }
    bool IsNew(int id) const { return _items.Get(id).IsNew.Value(); }

protected:
    void RegisterSaveValuesTo(std::vector<ISaveValue*>& saveValues) override;

private:
    SaveDataRows<Recipe> _items;
};

} // namespace Korvane::Scripts::SaveData::SaveData
