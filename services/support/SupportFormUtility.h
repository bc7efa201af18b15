#pragma once

#include <string>

namespace Korvane::Marquet::Support {

// The support web form.
class SupportFormUtility {
public:
    SupportFormUtility() = delete;

    enum class Type : int { None = 0, Inquiry = 1 };

    // The form has no address yet: it opens nothing and says so on stderr, without the user id.
    static void OpenForm(Type type, const std::string& userId);
};

} // namespace Korvane::Marquet::Support
