/*
 * Ties an interior category to the field of the store's save record that holds its chosen number,
 * and resolves such a number to a row of the interior table. Chosen and Choose go through parallel
 * switches, so a new category has to be added to both, or a stored choice would read back as 0.
 * RowOrFirst works on the table alone and leaves the record untouched.
 */
#include "store/interiors/StoreInteriorChoice.h"

#include <stdexcept>
#include <string>

#include "data/master/MD.h"
#include "data/save/Save.h"

namespace Korvane::Scripts::Scenes::Store {

using MasterData::Types::InteriorCategory;
using SaveData::Save;

int StoreInteriorChoice::Chosen(InteriorCategory category) {
    const auto& interiors = Save::StoreInteriors();
    switch (category) {
        case InteriorCategory::WallPaper: return interiors.GetWallpaper();
        case InteriorCategory::Floor: return interiors.GetFloor();
        case InteriorCategory::Mat: return interiors.GetMat();
        case InteriorCategory::Furniture: return interiors.GetFurniture();
        default: return 0;
    }
}

void StoreInteriorChoice::Choose(const MasterData::InteriorData& interior) {
    auto& interiors = Save::StoreInteriors();
    switch (interior.Category()) {
        case InteriorCategory::WallPaper: interiors.SetWallpaper(interior.No()); return;
        case InteriorCategory::Floor: interiors.SetFloor(interior.No()); return;
        case InteriorCategory::Mat: interiors.SetMat(interior.No()); return;
        case InteriorCategory::Furniture: interiors.SetFurniture(interior.No()); return;
        default:
            throw std::out_of_range("interior " + std::to_string(interior.Id()) + " has no category the store shows");
    }
}

// With rows numbered 3, 5 and 7 in the category, no = 5 returns the second and sets found to true;
// no = 9 returns row 3 with found false.
const MasterData::InteriorData* StoreInteriorChoice::RowOrFirst(InteriorCategory category, int no, bool* found) {
    const MasterData::InteriorData* first = nullptr;
    for (const auto& row : MasterData::MD::Interior().GetAllData()) {
        if (row.Category() != category) continue;
        if (row.No() == no) {
            if (found) *found = true;
            return &row;
        }
        // Remembered during the same pass, so a miss needs no second scan. First means table
        // order, not the lowest number.
        if (!first) first = &row;
    }
    if (found) *found = false;
    return first;
}

} // namespace Korvane::Scripts::Scenes::Store
