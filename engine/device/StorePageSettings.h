#pragma once

#include <string>

namespace engine {

// The game's own product page and the maker's developer page in the app store: build settings.
class StorePageSettings {
public:
    std::string productPage;
    std::string developerPage;
};

} // namespace engine
