#pragma once

namespace Korvane::Marquet::Review {

// The maker's page in the app store, where one is configured.
class DeveloperAppPageOpener {
public:
    DeveloperAppPageOpener() = delete;

    static void Open();
};

} // namespace Korvane::Marquet::Review
