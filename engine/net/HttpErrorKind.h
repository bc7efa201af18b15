#pragma once

namespace engine {

// How a transfer ended. An HTTP error status (404, 500, ...) is not an error here: the exchange
// itself completed, so it reads as None with that status code.
enum class HttpErrorKind {
    None,
    Timeout,
    Connection,     // refused, reset, unresolved host, TLS failure, empty reply
    Cancelled,
    InvalidRequest, // malformed address, a scheme other than http/https, a header with a line break
    Other,
};

} // namespace engine
