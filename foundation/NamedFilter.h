#pragma once

#include <vector>

#include "foundation/INamedFilter.h"

namespace Korvane::Scripts::Utility {

// A named filter: a new list of the elements the predicate keeps, in their order.
template <class T>
class NamedFilter : public INamedFilter<T> {
public:
    std::vector<T> DoFiltering(const std::vector<T>& list) const override {
        std::vector<T> out;
        for (const T& value : list) {
            if (this->Predicate(value)) out.push_back(value);
        }
        return out;
    }
};

} // namespace Korvane::Scripts::Utility
