/*
 * Checks how a language switcher component turns the device language or a stored number into the
 * localisation's current language. The fixture installs an in-memory settings service first; a
 * test then arranges the setting and the device language and creates the switcher last, because
 * its effect is expected as soon as it is added, with no frame stepped. Results are read from two
 * sides: the number held by the settings and the language name the localisation reports. The last
 * test uses a bare runtime instead, to see what the switcher falls back on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/DeviceInfo.h"
#include "engine/l10n/Localization.h"
#include "foundation/I2LocalizationLanguageSwitcher.h"
#include "foundation/MemoryLanguageSettings.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Marquet::I2LocalizationLanguageSwitcher;
using Korvane::Marquet::ILanguageSettings;
using Korvane::Marquet::MemoryLanguageSettings;
using Korvane::Scripts::Language;

class LanguageSwitcherTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The engine takes ownership, so the pointer kept here is a plain view that is valid as
        // long as the service stays installed. The downcast holds because the object just handed
        // over is a MemoryLanguageSettings.
        settings = &static_cast<MemoryLanguageSettings&>(
            engine().SetService<ILanguageSettings>(std::make_unique<MemoryLanguageSettings>()));
    }
    void SetDevice(engine::SystemLanguage language) {
        engine().Service<engine::DeviceInfo>().SetSystemLanguage(language);
    }
    I2LocalizationLanguageSwitcher* CreateSwitcher() {
        return engine::GameObject::Create("LanguageSwitcher")->AddComponent<I2LocalizationLanguageSwitcher>();
    }
    std::string Current() { return engine::L10n().CurrentLanguage(); }

    MemoryLanguageSettings* settings = nullptr;
};

TEST_F(LanguageSwitcherTest, FirstGameTakesTheDeviceLanguage) {
    const std::pair<engine::SystemLanguage, Language> cases[] = {
        {engine::SystemLanguage::Japanese, Language::Japanese},
        {engine::SystemLanguage::English, Language::English},
        {engine::SystemLanguage::Other, Language::English},
        {engine::SystemLanguage::Chinese, Language::English},
    };
    for (auto [device, expected] : cases) {
        // Seeding the opposite number makes the later check prove a write: an expected 0 starts
        // from 1, an expected 1 from 0.
        settings->SetStoredValue(static_cast<int>(expected) == 0 ? 1 : 0);  // start from the other one
        SetDevice(device);
        auto* switcher = CreateSwitcher();
        EXPECT_EQ(settings->StoredValue(), static_cast<int>(expected));
        EXPECT_EQ(Current(), expected == Language::Japanese ? "Japanese" : "English");
        // Removed at once, so that this switcher does not react when the next case seeds the same
        // settings object.
        engine::DestroyImmediate(switcher->gameObject());
    }
}

TEST_F(LanguageSwitcherTest, LaterGamesKeepTheSettingAndFollowItsChanges) {
    settings->SetFirstGame(false);
    settings->SetStoredValue(static_cast<int>(Language::English));
    // The device disagrees with the stored English on purpose: if it were consulted after the
    // first game, Japanese would show.
    SetDevice(engine::SystemLanguage::Japanese);
    auto* switcher = CreateSwitcher();
    EXPECT_EQ(settings->StoredValue(), static_cast<int>(Language::English));
    EXPECT_EQ(Current(), "English");

    settings->SetLanguage(Language::Japanese);
    EXPECT_EQ(Current(), "Japanese");
    settings->SetLanguage(Language::English);
    EXPECT_EQ(Current(), "English");

    // Gone with its object: changes no longer reach the localisation.
    engine::Destroy(switcher->gameObject());
    // No frame has passed since Destroy, so the switcher must stop listening at that call and not
    // when the object is freed.
    settings->SetLanguage(Language::Japanese);
    EXPECT_EQ(Current(), "English");
}

TEST_F(LanguageSwitcherTest, SettingWithoutTextsShowsJapanese) {
    settings->SetFirstGame(false);
    settings->SetStoredValue(static_cast<int>(Language::English));
    CreateSwitcher();
    ASSERT_EQ(Current(), "English");
    // A number from a damaged or foreign save, and the language no text is written in.
    for (int stored : {7, -1, static_cast<int>(Language::Chinese)}) {
        // Going back to English makes each round a visible change; otherwise an ignored -1 would
        // pass on the Japanese left by 7.
        settings->SetStoredValue(static_cast<int>(Language::English));
        settings->SetStoredValue(stored);
        EXPECT_EQ(Current(), "Japanese") << stored;
    }
    EXPECT_TRUE(rt->errors().empty());
}

TEST(LanguageSwitcherSettingsTest, WithoutInstalledSettingsAMemoryStandInIsUsed) {
    engine::testing::TestRuntime runtime;
    ILanguageSettings& first = I2LocalizationLanguageSwitcher::Settings();
    EXPECT_EQ(&first, &I2LocalizationLanguageSwitcher::Settings());
    EXPECT_TRUE(first.IsFirstGame());
}

} // namespace
