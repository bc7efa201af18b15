#pragma once

#include <memory>

#include "data/master/InteriorData.h"
#include "data/master/types/InteriorCategory.h"
#include "engine/assets/Sprite.h"
#include "foundation/CustomMonoBehaviour.h"

namespace Korvane::Scripts::Scenes::Store {

// A part of the store's looks (wallpaper, floor, mat, furniture) drawn from the interior chosen
// for its category: it follows the choice in the record and redraws at once. A number the table
// lacks (a save from elsewhere) draws the category's first interior and is reported once; the
// record keeps the number.
class StoreInteriorLook : public CustomMonoBehaviour {
public:
    StoreInteriorLook() = default;
    StoreInteriorLook(const StoreInteriorLook&) = default;

    virtual void Change(const MasterData::InteriorData& interior) = 0;
    virtual MasterData::Types::InteriorCategory Category() const = 0;

protected:
    void Awake() override;
    // The raw picture of the pattern with {0} = the interior's number.
    static std::shared_ptr<const engine::Sprite> Raw(const char* pattern, int no);

private:
    void Show(int no);
    bool _reported = false;
};

} // namespace Korvane::Scripts::Scenes::Store
