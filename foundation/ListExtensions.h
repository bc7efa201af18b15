#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/core/GlobalRandom.h"

namespace Korvane {

// Random picks from a list, drawn from the runtime's global generator in whatever state it is.
class ListExtensions {
public:
    ListExtensions() = delete;

    // Throws std::out_of_range for an empty list.
    template <class T>
    static const T& GetRandomly(const std::vector<T>& list) {
        const int32_t index = engine::GlobalRng().Range(0, static_cast<int32_t>(list.size()));
        return list.at(static_cast<std::size_t>(index));
    }

    // Draws as GetRandomly, removes the first element equal to the drawn one and returns it.
    template <class T>
    static T GetRandomlyAndRemove(std::vector<T>& list) {
        T picked = GetRandomly(list);
        if (auto it = std::find(list.begin(), list.end(), picked); it != list.end()) list.erase(it);
        return picked;
    }
};

} // namespace Korvane
