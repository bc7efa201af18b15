#pragma once

#include <string>
#include <string_view>

namespace Korvane::Marquet::Support {

// The support web form, opened in the browser with three fields filled in.
class SupportFormUtility {
public:
    SupportFormUtility() = delete;

    enum class Type : int { BugReport = 0, Inquiry = 1, Feedback = 2 };

    static void OpenForm(Type type, const std::string& userId);
    static void OpenForm(const std::string& rawTypeText, const std::string& userId);
    static std::string CreateSupportInformation(const std::string& userId);
    // What the form and the support window show for the user id, which is the account's secret:
    // the first 16 hex digits of its SHA-256, by which the backend finds the account.
    static std::string SupportId(std::string_view userId);
    static std::string UrlEscape(std::string_view text);
    // Form address templates per language, {0} type, {1} support information, {2} reply
    // preference; those of the service settings until set.
    static void SetFormTemplates(std::string japanese, std::string english);
};

} // namespace Korvane::Marquet::Support
