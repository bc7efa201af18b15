#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Korvane::Vellicor {

// A value told apart by its id.
class IUniqueValue {
public:
    virtual ~IUniqueValue() = default;
    virtual int GetId() const = 0;
    virtual std::string GetName() const = 0;
    virtual bool IsMatch(const IUniqueValue& uniqueValue) const = 0;
};

class UniqueValueBase : public IUniqueValue {
public:
    // True for another unique value that matches this one.
    virtual bool Equals(const IUniqueValue* obj) const { return obj != nullptr && obj->IsMatch(*this); }
    virtual std::size_t GetHashCode() const { return std::hash<std::string>{}(GetName()) + static_cast<std::size_t>(GetId()); }
    bool IsMatch(const IUniqueValue& uniqueValue) const override { return uniqueValue.GetId() == GetId(); }
    virtual bool IsMatch(int id) const { return id == GetId(); }
};

} // namespace Korvane::Vellicor
