/*
 * Loads the service addresses once and keeps them for later readers. The text comes from the
 * override file if one is set, otherwise from the assets, and passes through Parse into a cache
 * held by the engine. Whatever fails on the way ends as empty settings, so readers of Current need
 * no error path of their own. An override has to be set before the first read, since the cache is
 * not refreshed.
 */
#include "services/settings/ServiceSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/assets/AssetSystem.h"
#include "engine/core/Engine.h"
#include "engine/device/DesktopStoreReview.h"
#include "engine/device/DeviceServices.h"

namespace Korvane::Marquet::Settings {

namespace {

// The empty optional means not loaded yet, which differs from loaded with every address empty.
struct Loaded : engine::EngineService {
    std::optional<ServiceSettings> settings;
};

// A function-local static is built on first use, so the order in which other statics start up does
// not matter.
std::optional<std::filesystem::path>& OverrideFile() {
    static std::optional<std::filesystem::path> file;
    return file;
}

std::string Text(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string ReadFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are, without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

ServiceSettings ServiceSettings::Parse(std::string_view text) {
    // With exceptions off, broken JSON gives a discarded value, which is not an object. Bad syntax
    // and a valid non-object such as [1] therefore reach the same throw.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) throw std::invalid_argument("service settings: not a JSON object");
    ServiceSettings settings;
    settings.backend = Text(object, "backend");
    settings.privacyPage = Text(object, "privacyPage");
    settings.supportFormJapanese = Text(object, "supportFormJapanese");
    settings.supportFormEnglish = Text(object, "supportFormEnglish");
    settings.productPage = Text(object, "productPage");
    settings.developerPage = Text(object, "developerPage");
    return settings;
}

const ServiceSettings& ServiceSettings::Current() {
    Loaded& loaded = engine::Engine::Current().Service<Loaded>();
    if (!loaded.settings) {
        try {
            const auto& file = OverrideFile();
            loaded.settings = Parse(file ? ReadFile(*file) : engine::Assets().LoadText(AssetAddress));
        } catch (...) {
            // Filled before the report, so the next call finds a value and neither reads nor
            // reports again.
            loaded.settings = ServiceSettings{};
            engine::ReportError(std::current_exception(), "ServiceSettings");
        }
    }
    return *loaded.settings;
}

void ServiceSettings::SetOverrideFile(std::optional<std::filesystem::path> file) { OverrideFile() = std::move(file); }

void ServiceSettings::ApplyStorePages() {
    // The pointer cast gives null for any other store service, and the settings are then not even
    // read.
    if (auto* store = dynamic_cast<engine::DesktopStoreReview*>(&engine::StoreReview())) {
        const ServiceSettings& settings = Current();
        store->SetSettings({settings.productPage, settings.developerPage});
    }
}

} // namespace Korvane::Marquet::Settings
