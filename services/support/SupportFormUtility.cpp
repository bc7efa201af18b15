/*
 * Builds the address of the support form and opens it. A request type becomes localized text, then
 * joins the device details and a fixed reply preference as three values that are escaped and put
 * into the template for the language. Escaping comes before filling, and the filling relies on
 * that. The account id itself goes into the address only as a shortened digest.
 */
#include "services/support/SupportFormUtility.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/DeviceServices.h"
#include "foundation/LocalizedString.h"
#include "services/settings/ServiceSettings.h"

namespace Korvane::Marquet::Support {

using Scripts::System::LocalizedString;

namespace {

// The defaults are copied from the service settings when this service is first built, which also
// loads those settings if nothing has yet. Later changes go through SetFormTemplates and leave the
// settings untouched.
struct FormTemplates : engine::EngineService {
    std::string japanese = ::Korvane::Marquet::Settings::ServiceSettings::Current().supportFormJapanese;
    std::string english = ::Korvane::Marquet::Settings::ServiceSettings::Current().supportFormEnglish;
};

FormTemplates& Templates() { return engine::Engine::Current().Service<FormTemplates>(); }

// Replaces each occurrence of {0}, {1} and {2} in turn, so a mark may appear several times or not
// at all. The values must already be escaped: a brace in them would have become %7B or %7D, so a
// later pass cannot mistake inserted text for a mark.
std::string Fill(std::string text, const std::string (&values)[3]) {
    for (int i = 0; i < 3; ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted value, so inserted text is not scanned again in
        // the same pass.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + values[i].size())) {
            text.replace(at, mark.size(), values[i]);
        }
    }
    return text;
}

} // namespace

void SupportFormUtility::SetFormTemplates(std::string japanese, std::string english) {
    Templates().japanese = std::move(japanese);
    Templates().english = std::move(english);
}

std::string SupportFormUtility::UrlEscape(std::string_view text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so bytes from 0x80 up stay positive and c >> 4 stays within 0 to 15. UTF-8 text is
    // escaped byte by byte: a space becomes %20, and 不 (E4 B8 8D) becomes %E4%B8%8D.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 0xF]);
        }
    }
    return out;
}

std::string SupportFormUtility::SupportId(std::string_view userId) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // A failed digest gives an empty id instead of one made from unset bytes.
    if (EVP_Digest(userId.data(), userId.size(), digest, &size, EVP_sha256(), nullptr) != 1) return "";
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // Eight bytes at two digits each give the 16 characters, high half first: 0xA7 is written as
    // a7.
    for (unsigned i = 0; i < 8 && i < size; ++i) {
        out.push_back(digits[digest[i] >> 4]);
        out.push_back(digits[digest[i] & 0xF]);
    }
    return out;
}

// An empty user id leaves the ID line blank, as hashing it would yield an id that looks real.
std::string SupportFormUtility::CreateSupportInformation(const std::string& userId) {
    const auto& device = engine::Engine::Current().Service<engine::DeviceInfo>();
    // The support id stands for the user id: the id logs in to the account and never leaves in an address.
    return "ID: " + (userId.empty() ? std::string() : SupportId(userId)) + "\nv" + device.AppVersion() + "\n" +
           device.Model() + "\n" + device.OperatingSystem() + "\n";
}

void SupportFormUtility::OpenForm(Type type, const std::string& userId) {
    switch (type) {
    case Type::BugReport: return OpenForm(LocalizedString({"不具合報告", "Bug Report"}).Get(), userId);
    case Type::Inquiry: return OpenForm(LocalizedString({"お問い合わせ", "Inquiry"}).Get(), userId);
    case Type::Feedback: return OpenForm(LocalizedString({"ご意見・ご感想", "Feedback and Comments"}).Get(), userId);
    }
    // Reached only by a value outside the enum, for instance one cast from an int, as each case
    // returns.
    throw std::out_of_range("type");
}

void SupportFormUtility::OpenForm(const std::string& rawTypeText, const std::string& userId) {
    const std::string form = LocalizedString({Templates().japanese, Templates().english}).Get();
    // The order must match the marks: index 0 fills {0}, index 1 fills {1} and index 2 fills {2}.
    const std::string values[3] = {UrlEscape(rawTypeText), UrlEscape(CreateSupportInformation(userId)),
                                   UrlEscape(LocalizedString({"不要です", "Not required"}).Get())};
    engine::UrlOpener().Open(Fill(form, values));
}

} // namespace Korvane::Marquet::Support
