#pragma once

#include <vector>

namespace Korvane::Scripts::Scenes::Town {

// Products of a shop drawn at random with material points: each draw takes one product the
// points still pay for, until none is left.
class ShopProductMaker {
public:
    ShopProductMaker() = delete;

    // The item ids drawn, highest first. A product that asks for no points is never drawn, as
    // it would be drawn without end.
    static std::vector<int> Make(int shopId, int materialPoints);
};

} // namespace Korvane::Scripts::Scenes::Town
