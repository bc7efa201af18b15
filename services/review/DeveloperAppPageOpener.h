#pragma once

namespace Korvane::Marquet::Review {

// The maker's page in the app store, which lists its other apps.
class DeveloperAppPageOpener {
public:
    DeveloperAppPageOpener() = delete;

    static void Open();
};

} // namespace Korvane::Marquet::Review
