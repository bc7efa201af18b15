#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Marquet::Settings {

// Where the online services live: the backend, the privacy page, the support form per language
// ({0} type, {1} support information, {2} reply preference) and the product and developer pages.
// Read from "Settings/services.json" of the assets, or from a file the command line names; a key
// that is missing or not a string stays empty, and an empty address is one the game does not use.
class ServiceSettings {
public:
    static constexpr std::string_view AssetAddress = "Settings/services.json";

    std::string backend;
    std::string privacyPage;
    std::string supportFormJapanese;
    std::string supportFormEnglish;
    std::string productPage;
    std::string developerPage;

    // Throws std::invalid_argument for text that is not a JSON object.
    static ServiceSettings Parse(std::string_view text);
    // The run's settings, read on first use; a file that cannot be read or parsed is reported
    // once and leaves every address empty.
    static const ServiceSettings& Current();
    // For the command line, before the first use.
    static void SetOverrideFile(std::optional<std::filesystem::path> file);
    // Hands the pages to the device's store-page service.
    static void ApplyStorePages();
};

} // namespace Korvane::Marquet::Settings
