#pragma once

#include <string>
#include <vector>

namespace Korvane::Scripts::Utility {

// A filter with a name to show.
template <class T>
class INamedFilter {
public:
    virtual ~INamedFilter() = default;
    virtual std::vector<T> DoFiltering(const std::vector<T>& list) const = 0;
    virtual std::string Name() const = 0;
    virtual bool Predicate(const T& value) const = 0;
};

} // namespace Korvane::Scripts::Utility
