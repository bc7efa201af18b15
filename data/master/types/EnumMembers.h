#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Korvane::Scripts::MasterData::Types {

template <class E>
struct EnumMember {
    std::string_view name;
    E value;
};

// Specialised next to each enumeration the sheets carry: `static constexpr std::array Members`,
// every member with its name, in declaration order.
template <class E>
struct EnumMembers;

// A member by its name, or by its number when that number is a member's.
template <class E>
std::optional<E> ParseEnumMember(std::string_view text) {
    for (const auto& member : EnumMembers<E>::Members) {
        if (member.name == text) return member.value;
    }
    if (text.empty()) return std::nullopt;
    std::size_t i = 0;
    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        i = 1;
    }
    if (i == text.size()) return std::nullopt;
    long long number = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
        if (number > 0x7fffffffLL) return std::nullopt;
    }
    if (negative) number = -number;
    for (const auto& member : EnumMembers<E>::Members) {
        if (static_cast<long long>(member.value) == number) return member.value;
    }
    return std::nullopt;
}

template <class E>
constexpr bool IsEnumMember(E value) {
    for (const auto& member : EnumMembers<E>::Members) {
        if (member.value == value) return true;
    }
    return false;
}

template <class E>
constexpr std::string_view EnumMemberName(E value) {
    for (const auto& member : EnumMembers<E>::Members) {
        if (member.value == value) return member.name;
    }
    return {};
}

} // namespace Korvane::Scripts::MasterData::Types
