/*
 * Lists the languages told apart, with Other for the rest.
 */
#pragma once

namespace engine {

enum class SystemLanguage { Other, English, Japanese, Chinese };

} // namespace engine
