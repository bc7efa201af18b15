#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown by lookups whose key is absent (a dictionary's indexer, a master table's Get).
class KeyNotFoundException : public std::out_of_range {
public:
    explicit KeyNotFoundException(const std::string& message) : std::out_of_range(message) {}
    explicit KeyNotFoundException(const char* message) : std::out_of_range(message) {}
    KeyNotFoundException() : std::out_of_range("The given key was not present in the dictionary.") {}
};

} // namespace engine
