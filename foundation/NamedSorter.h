#pragma once

#include <algorithm>
#include <vector>

#include "foundation/INamedSorter.h"

namespace Korvane::Scripts::Utility {

// A named sort order, applied in place (not stable).
template <class T>
class NamedSorter : public INamedSorter<T> {
public:
    void Sort(std::vector<T>& list) const override {
        std::sort(list.begin(), list.end(), [this](const T& a, const T& b) { return this->Comparison(a, b) < 0; });
    }
};

} // namespace Korvane::Scripts::Utility
