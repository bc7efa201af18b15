#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// A named event parameter: text, integer or real. A flag travels as the integer 1 or 0.
class AnalyticsParameter {
public:
    using Value = std::variant<std::string, int64_t, double>;

    std::string name;
    Value value;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

} // namespace engine
