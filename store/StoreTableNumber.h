#pragma once

namespace Korvane::Scripts::Scenes::Store {

// The sales tables are numbered from Min to Max.
class StoreTableNumber {
public:
    StoreTableNumber() = delete;

    static constexpr int Min = 1;
    static constexpr int Max = 6;
};

} // namespace Korvane::Scripts::Scenes::Store
