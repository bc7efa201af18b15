#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/device/SystemLanguage.h"

namespace engine {

// What the device says about itself. Each value is read from the system once and can be
// overridden (by the front end or a test).
class DeviceInfo : public EngineService {
public:
    using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

    DeviceInfo();

    const std::string& Model() const { return _model; }
    const std::string& OperatingSystem() const { return _operatingSystem; }
    const std::string& AppVersion() const { return _appVersion; }
    engine::SystemLanguage SystemLanguage() const { return _language; }

    void SetModel(std::string value) { _model = std::move(value); }
    void SetOperatingSystem(std::string value) { _operatingSystem = std::move(value); }
    void SetAppVersion(std::string value) { _appVersion = std::move(value); }
    void SetSystemLanguage(engine::SystemLanguage value) { _language = value; }

    // The language of messages as the locale variables give it: the first set of LC_ALL,
    // LC_MESSAGES, LANG.
    static engine::SystemLanguage LanguageFromEnvironment(const EnvironmentLookup& lookup);
    // "ja_JP.UTF-8" -> Japanese, "en_GB" -> English, "zh_CN" -> Chinese; "C", "POSIX", "" -> Other.
    static engine::SystemLanguage LanguageFromLocale(std::string_view locale);

private:
    std::string _model;
    std::string _operatingSystem;
    std::string _appVersion;
    engine::SystemLanguage _language = engine::SystemLanguage::Other;
};

} // namespace engine
