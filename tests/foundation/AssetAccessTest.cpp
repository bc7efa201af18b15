/*
 * Checks how sprites, colours, text assets, prefabs and localized strings are looked up, above all
 * what a caller gets when something is absent. Each test writes the few files it needs into a
 * private content folder, or registers a prefab or terms in memory, and then asks through the
 * game's static helpers. The sprite lookups remember their answers, so in those tests the order of
 * writing and asking matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetSystem.h"
#include "engine/assets/CsvTable.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/Image.h"
#include "foundation/AddressableManager.h"
#include "foundation/ColorPicker.h"
#include "foundation/CustomMonoBehaviour.h"
#include "foundation/I2LocalizationUtility.h"
#include "foundation/SpriteManager.h"
#include "foundation/StringExtensions.h"
#include "harness/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using Korvane::Scripts::Utility::AddressableManager;
using Korvane::Scripts::Utility::ColorPicker;
using Korvane::Scripts::Utility::SpriteManager;

// The result points into one static string and is overwritten by the next call. Passing it
// straight to Write is fine, because the parameter there makes its own copy.
const char* Svg(int width, int height) {
    static std::string text;
    text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\"/>";
    return text.c_str();
}

// A content folder of the test's own.
class AssetAccessTest : public engine::testing::EngineFixture {
protected:
    // The base set-up has to run first, because it provides `rt` and its data directory. Pointing
    // the asset root at the new folder makes the tests independent of the game's real content.
    void SetUp() override {
        EngineFixture::SetUp();
        root = rt->dataDir() / "content";
        fs::create_directories(root);
        engine::Assets().SetRoot(root);
    }
    // Creates the folders in between, so an address may be nested. The stream is a temporary that
    // closes at the end of its statement, so the file is complete before anything loads it.
    void Write(const std::string& address, const std::string& text) {
        const fs::path path = root / address;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    fs::path root;
};

TEST_F(AssetAccessTest, RawSpritesShareOneKeyAndMissesStayCached) {
    // The file holds SVG text under a ".png" name, and the width of 64 read back comes from that
    // text.
    Write("Images/Raw/ending_1.png", Svg(64, 32));
    auto plain = SpriteManager::GetSprite("ending_1");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->width(), 64);
    // Comparing pointers, not contents, shows that both spellings reach the same cached sprite.
    EXPECT_EQ(SpriteManager::GetSprite("ending_1.png"), plain);

    EXPECT_EQ(SpriteManager::GetSprite("late"), nullptr);
    Write("Images/Raw/late.png", Svg(8, 8));
    EXPECT_EQ(SpriteManager::GetSprite("late"), nullptr);  // the miss is remembered
    // The file has existed since the Write above, yet only clearing the cache makes the lookup go
    // back to the disk.
    SpriteManager::ResetCashe();
    EXPECT_NE(SpriteManager::GetSprite("late"), nullptr);
}

TEST_F(AssetAccessTest, AtlasSpritesAreCachedByNameMissesIncluded) {
    Write("Images/Atlases/MainAtlas/item_1.svg", Svg(20, 20));
    // The atlas is a text file: a line naming the folder, then the sprite names one per line.
    Write("Images/Atlases/MainAtlas.spriteatlas", "folder Images/Atlases/MainAtlas\nitem_1\n");
    auto item = SpriteManager::GetAtlasSprite("item_1");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name(), "item_1");
    EXPECT_EQ(SpriteManager::GetAtlasSprite("item_1"), item);
    EXPECT_EQ(SpriteManager::GetAtlasSprite("item_999"), nullptr);
    EXPECT_EQ(SpriteManager::GetAtlasSprite("item_999"), nullptr);
    // An atlas sprite and a raw image of the same name do not mix.
    EXPECT_EQ(SpriteManager::GetSprite("item_1"), nullptr);
}

TEST_F(AssetAccessTest, MissingAtlasReadsAsEmpty) {
    EXPECT_EQ(SpriteManager::GetAtlasSprite("item_1"), nullptr);
    EXPECT_EQ(SpriteManager::GetAtlasSprite("item_2"), nullptr);
    // An absent atlas is an ordinary miss and must not be logged as an error.
    EXPECT_TRUE(rt->errors().empty());
}

TEST_F(AssetAccessTest, ColoursComeFromTheTableAndUnknownNamesAreWhite) {
    Write("MasterData/color_defines.asset",
          "Name,R,G,B,A\nNoStockColor,1,0.35,0.35,1\nBonusEnabledColor,0,0,0,1\nBonusEnabledColor,1,0.5,0,0.5\n");
    EXPECT_EQ(ColorPicker::Pick("NoStockColor"), (engine::Color{1, 0.35f, 0.35f, 1}));
    EXPECT_EQ(ColorPicker::Pick("BonusEnabledColor"), (engine::Color{1, 0.5f, 0, 0.5f}));  // the later row wins
    EXPECT_EQ(ColorPicker::Pick("NoSuchColor"), engine::Color::white());
}

TEST_F(AssetAccessTest, LoadsGiveEmptyForMissingOrRefusedAddresses) {
    Write("Notes/hello.txt", "hi");
    auto text = AddressableManager::Load<engine::TextAsset>("Notes/hello.txt");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(AddressableManager::Load<engine::TextAsset>("Notes/missing.txt"), nullptr);
    // A missing file is silent. An address that climbs out of the root with ".." also gives null,
    // but logs one error, hence the count of 1 below.
    EXPECT_TRUE(rt->errors().empty());
    EXPECT_EQ(AddressableManager::Load<engine::TextAsset>("../outside.txt"), nullptr);
    EXPECT_EQ(rt->errors().size(), 1u);
}

// Adds nothing to its base; it exists so that a prefab can be looked up by a type of its own.
class WindowMarker : public Korvane::CustomMonoBehaviour {};

TEST_F(AssetAccessTest, PrefabsAreFoundByTheirComponent) {
    // Registers a builder under the address, so LoadPrefab can find the prefab with no file in the
    // content folder.
    engine().templates().Register("Prefabs/TestWindow.prefab", [] {
        auto go = engine::GameObject::CreateDetached("TestWindow");
        go->AddComponent<WindowMarker>();
        return go;
    });
    const WindowMarker* marker = AddressableManager::LoadPrefab<WindowMarker>("Prefabs/TestWindow.prefab");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->gameObject()->name(), "TestWindow");
    // Unlike Load, which returns null, LoadPrefab throws, both for an unknown address and for a
    // prefab that lacks the requested component.
    EXPECT_THROW(AddressableManager::LoadPrefab<WindowMarker>("Prefabs/Missing.prefab"), engine::AssetError);
    EXPECT_THROW(AddressableManager::LoadPrefab<engine::Image>("Prefabs/TestWindow.prefab"), engine::AssetError);
}

TEST_F(AssetAccessTest, LocalizedTextsFallBackToNull) {
    // The terms cover a plain text, one with a number placeholder, and a key whose translations
    // are empty. "{0:N0}" groups thousands, so 12000 reads "12,000".
    engine::L10n().LoadTerms(engine::CsvTable::Parse("Key,Japanese,English\n"
                                                     "System/OK,はい,OK\n"
                                                     "Shop/Price,{0:N0} ゴールド,{0:N0} gold\n"
                                                     "Shop/Blank,,\n",
                                                     "terms.csv"));
    ASSERT_TRUE(engine::L10n().SetCurrentLanguage("English"));
    EXPECT_EQ(Korvane::StringExtensions::Localized("System/OK"), "OK");
    EXPECT_EQ(Korvane::StringExtensions::Localized("Shop/Price", 12000), "12,000 gold");
    // The fallback is the four-letter text "NULL", not a null pointer. An empty translation and an
    // unknown key give the same result, with or without arguments.
    EXPECT_EQ(Korvane::StringExtensions::Localized("Shop/Blank"), "NULL");
    EXPECT_EQ(Korvane::StringExtensions::Localized("Shop/Nothing"), "NULL");
    EXPECT_EQ(Korvane::StringExtensions::Localized("Shop/Nothing", 5), "NULL");
    // Switching the language affects the next lookup; the terms need not be loaded again.
    ASSERT_TRUE(engine::L10n().SetCurrentLanguage("Japanese"));
    EXPECT_EQ(Korvane::Scripts::System::I2LocalizationUtility::GetLocalizedString("System/OK"), "はい");
}

} // namespace
