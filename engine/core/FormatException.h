#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown by formatting: a malformed composite format, an index beyond the arguments, or a format
// string the value's type does not take.
class FormatException : public std::invalid_argument {
public:
    explicit FormatException(const std::string& message) : std::invalid_argument(message) {}
    explicit FormatException(const char* message) : std::invalid_argument(message) {}
    FormatException() : std::invalid_argument("Input string was not in a correct format.") {}
};

} // namespace engine
