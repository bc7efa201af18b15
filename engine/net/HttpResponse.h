#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpErrorKind.h"
#include "engine/net/HttpRequest.h"

namespace engine {

class HttpResponse {
public:
    // 0 when no status line arrived.
    int statusCode = 0;
    HttpErrorKind error = HttpErrorKind::None;
    std::string errorMessage;
    // Headers of the final response, in arrival order.
    HttpHeaders headers;
    std::string body;

    // The exchange completed with a 2xx status.
    bool IsSuccess() const { return error == HttpErrorKind::None && statusCode >= 200 && statusCode < 300; }
    // Case-insensitive lookup of the first header with this name.
    std::optional<std::string> Header(std::string_view name) const;

    static HttpResponse Failure(HttpErrorKind kind, std::string message);
};

} // namespace engine
