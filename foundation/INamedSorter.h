#pragma once

#include <string>
#include <vector>

namespace Korvane::Scripts::Utility {

// A sort order with a name to show.
template <class T>
class INamedSorter {
public:
    virtual ~INamedSorter() = default;
    virtual void Sort(std::vector<T>& list) const = 0;
    virtual std::string Name() const = 0;
    // Below zero when a comes first, zero when equal, above zero when b comes first.
    virtual int Comparison(const T& a, const T& b) const = 0;
};

} // namespace Korvane::Scripts::Utility
