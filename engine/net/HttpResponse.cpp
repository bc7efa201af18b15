/*
 * Finds response headers by name regardless of case and builds responses for exchanges that
 * failed.
 */
#include "engine/net/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::optional<std::string> HttpResponse::Header(std::string_view name) const
{
    // std::tolower is undefined for negative values, hence the casts.
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    for (const auto& [key, value] : headers) {
        // The sizes are compared first because std::equal reads as many characters of name as key
        // has.
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), same))
            return value;
    }
    return std::nullopt;
}

HttpResponse HttpResponse::Failure(HttpErrorKind kind, std::string message)
{
    HttpResponse response;
    // The status code stays 0.
    response.error = kind;
    response.errorMessage = std::move(message);
    return response;
}

} // namespace engine
