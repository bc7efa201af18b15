#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/rules/Random.h"
#include "engine/core/CsMath.h"

namespace Korvane::Scripts::Utility {

// A draw among entries by integer weight, from the Common random stream. r runs from 0 to the
// total weight with both ends included, and the first entry whose running weight reaches r wins,
// so the first entry has one chance more than its weight.
template <class T>
class WeightRandomSelector {
public:
    void Add(int32_t weight, T value) { _list.emplace_back(weight, std::move(value)); }

    // The sum of the weights, wrapping as int arithmetic does.
    int32_t GetTotalWeight() const {
        int32_t total = 0;
        for (const auto& entry : _list) total = engine::CsMath::WrapAdd(total, entry.first);
        return total;
    }

    bool IsEmpty() const { return _list.empty(); }

    // Throws std::logic_error when nothing was added.
    T Select() const {
        if (_list.empty()) throw std::logic_error("a weighted selection needs at least one entry");
        const int32_t total = GetTotalWeight();
        const int32_t r = Scenes::Common::Random::MakeValueRange(0, total, Scenes::Common::Random::Category::Common);
        int32_t sum = 0;
        for (const auto& entry : _list) {
            sum = engine::CsMath::WrapAdd(sum, entry.first);
            if (sum >= r) return entry.second;
        }
        return _list.back().second;
    }

private:
    std::vector<std::pair<int32_t, T>> _list;
};

} // namespace Korvane::Scripts::Utility
