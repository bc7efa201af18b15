#pragma once

#include "data/master/ShopData.h"

namespace Korvane::Scripts::Scenes::Collecting::Messages {

// A tap on a shop of the town map.
struct ShopButtonClickMessage {
    const MasterData::ShopData* ShopData = nullptr;

    static ShopButtonClickMessage Create(const MasterData::ShopData& shopData) { return {&shopData}; }
};

} // namespace Korvane::Scripts::Scenes::Collecting::Messages
