#pragma once

namespace engine {

enum class HttpMethod { Get, Put, Post };

} // namespace engine
