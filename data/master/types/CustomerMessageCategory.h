/*
 * Defines the moments at which a customer speaks and the name table through which ParseEnumMember
 * and its companions translate them.
 */
#pragma once

#include <array>

#include "data/master/types/EnumMembers.h"

namespace Korvane::Scripts::MasterData::Types {

// When a customer says a balloon line.
enum class CustomerMessageCategory : int {
    // A successful parse can still yield Invalid, from "Invalid" or "0"; code that needs a real
    // moment must check for it as well as for an empty optional.
    Invalid = 0,
    Enter = 1,
    Buy = 2,
    Exit = 3,
    Called = 4,
};

template <>
struct EnumMembers<CustomerMessageCategory> {
    static constexpr std::array Members = {
        EnumMember<CustomerMessageCategory>{"Invalid", CustomerMessageCategory::Invalid},
        EnumMember<CustomerMessageCategory>{"Enter", CustomerMessageCategory::Enter},
        EnumMember<CustomerMessageCategory>{"Buy", CustomerMessageCategory::Buy},
        EnumMember<CustomerMessageCategory>{"Exit", CustomerMessageCategory::Exit},
        EnumMember<CustomerMessageCategory>{"Called", CustomerMessageCategory::Called},
    };
};

} // namespace Korvane::Scripts::MasterData::Types
