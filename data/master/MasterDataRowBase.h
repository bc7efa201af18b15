#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace Korvane::Scripts::MasterData {

// The identity every master-data row shares: two rows are equal when they are of the same row
// class and have the same id.
class MasterDataRowBase {
public:
    virtual ~MasterDataRowBase() = default;

    int Id() const { return _id; }

    bool Equals(const MasterDataRowBase& other) const { return typeid(*this) == typeid(other) && _id == other._id; }
    bool Equals(const MasterDataRowBase* other) const { return other != nullptr && Equals(*other); }
    int GetHashCode() const { return _id; }

    friend bool operator==(const MasterDataRowBase& a, const MasterDataRowBase& b) { return a.Equals(b); }

protected:
    MasterDataRowBase() = default;
    explicit MasterDataRowBase(int id) : _id(id) {}
    MasterDataRowBase(const MasterDataRowBase&) = default;
    MasterDataRowBase& operator=(const MasterDataRowBase&) = default;

    int _id = 0;
};

} // namespace Korvane::Scripts::MasterData

template <class T>
    requires std::is_base_of_v<Korvane::Scripts::MasterData::MasterDataRowBase, T>
struct std::hash<T> {
    std::size_t operator()(const T& row) const noexcept { return static_cast<std::size_t>(row.GetHashCode()); }
};
