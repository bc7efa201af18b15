/*
 * Covers the records about the player and the settings: name and looks, energy and its maximum,
 * volumes, language, tutorial flags and achievements. Each test changes a record through its
 * setters and reads it back, and where a stream exists, a Changes collector shows which calls
 * really sent a new value. The energy maximum also depends on the item record and the badge sheet,
 * so those tests replace the sheet before asking for it. SetUp writes the small world first, which
 * gives the item and achievement ids used here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "data/rules/SaveUtility.h"
#include "data/save/Save.h"
#include "data/save/records/RecordsFixture.h"
#include "foundation/LocalizedString.h"

namespace {

using namespace Korvane::Scripts::SaveData;
using namespace Korvane::Scripts::SaveData::SaveData;
using namespace Korvane::Scripts::Scenes::Common;
using Korvane::Scripts::Language;
using records_testing::Changes;
using records_testing::RecordsFixture;
using SaveValue::SaveValueContainer;

class PlayerRecordsTest : public RecordsFixture {
protected:
    void SetUp() override {
        RecordsFixture::SetUp();
        WriteSmallWorld();
    }

    // Replaces the badge sheet with one row, id 5, whose multiplier is the given text. Call it
    // before the badge table is first read, because a table that is already loaded doesn't see the
    // new file.
    void WriteMakingBadge(const char* multiplier) {
        Write("MasterData/badge_list.asset",
              std::string("id,name_ja,name_en,description_ja,description_en,multiplier\n"
                          "5,手袋,Gloves,説明,Text,") +
                  multiplier + "\n");
    }
};

TEST_F(PlayerRecordsTest, APlayerHasANameAndLooks) {
    auto& player = Save::Player();
    EXPECT_EQ(player.GetName(), "");
    EXPECT_EQ(player.GetLooksType(), PlayerLooksType::Female);
    player.SetName("アンナ");
    player.SetLooksType(PlayerLooksType::Male);
    EXPECT_EQ(player.GetName(), "アンナ");
    EXPECT_EQ(player.GetLooksType(), PlayerLooksType::Male);
}

TEST_F(PlayerRecordsTest, EnergyStopsAt9999AndAt0WhateverTheMaximum) {
    auto& energy = Save::PlayerEnergy();
    Changes changes(energy.EnergyAsObservable());
    energy.Set(Energy(9'990));
    energy.Add(Energy(30));
    EXPECT_EQ(energy.Get().IntValue(), 9'999);
    // 9,999 minus 10,000 would be -1, so the energy stops at 0.
    energy.Subtract(Energy(10'000));
    EXPECT_EQ(energy.Get().IntValue(), 0);
    // The energy is already 0 and stays there, so no value is sent and the list below ends with a
    // single 0.
    energy.Subtract(Energy(1));
    EXPECT_EQ(changes.values, (std::vector<Energy>{Energy(9'990), Energy(9'999), Energy(0)}));

    SaveValueContainer file;
    file.Add("eng", int32_t{12'000});
    // Here 12,000 comes from a container and not from a setter, and still reads as 9,999.
    energy.ImportFrom(file);
    EXPECT_EQ(energy.Get().IntValue(), 9'999);
}

TEST_F(PlayerRecordsTest, TheEnergyMaximumGrowsWithTheEnergyBonusAndTheMakingBadge) {
    WriteMakingBadge("1.5");
    // Without item bonuses the base is 50, and 1.5 x 50 = 75.
    EXPECT_EQ(PlayerEnergy::GetMax().IntValue(), 75);
    // Items 9 and 2 give 3 energy each; 2 upgraded gives 6.
    Save::Items().SetBonusEnabled(9, true);
    // Item 9 adds 3 and the upgraded item 2 adds 6, so the sum is 50 + 3 + 6 = 59 before the
    // multiplier. The fraction of 88.5 is dropped, not rounded up.
    Save::Items().SetBonusEnabled(2, true);
    Save::Items().SetBonusUpgradeEnabled(2, true);
    EXPECT_EQ(PlayerEnergy::GetMax().IntValue(), 88); // 1.5 x 59 = 88.5
    // Item 2 falls back to its plain 3, while item 9 loses its bonus and then gets only the
    // upgrade, which counts for nothing alone. That leaves 50 + 3 = 53.
    Save::Items().SetBonusUpgradeEnabled(2, false);
    Save::Items().SetBonusEnabled(9, false);
    Save::Items().SetBonusUpgradeEnabled(9, true); // no bonus without the item's own bonus
    EXPECT_EQ(PlayerEnergy::GetMax().IntValue(), 79); // 1.5 x 53 = 79.5
}

TEST_F(PlayerRecordsTest, TheEnergyMaximumNeedsAMakingBadge) {
    // This sheet has a badge, but not the row with id 5 that the other energy test writes, so the
    // lookup throws instead of falling back to a multiplier of 1.
    Write("MasterData/badge_list.asset", "id,name_ja,name_en,description_ja,description_en,multiplier\n1,a,b,c,d,1.25\n");
    EXPECT_THROW(PlayerEnergy::GetMax(), engine::KeyNotFoundException);
}

TEST_F(PlayerRecordsTest, VolumesAreNotBelowZeroAndHaveNoUpperBound) {
    auto& config = Save::Config();
    Changes bgm(config.BgmVolumeAsObservable());
    Changes se(config.SeVolumeAsObservable());
    config.SetBgmVolume(-0.2f);
    EXPECT_EQ(config.GetBgmVolume(), 0.0f);
    config.SetBgmVolume(1.5f);
    EXPECT_EQ(config.GetBgmVolume(), 1.5f);
    // NaN compares false with everything, so a plain "less than zero" test would let it through.
    // The record must turn it into 0.
    config.SetSeVolume(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(config.GetSeVolume(), 0.0f);
    // The volume is 0 already, so this sends nothing and the list for this stream keeps one entry.
    config.SetSeVolume(0.0f);
    EXPECT_EQ(bgm.values, (std::vector<float>{0.0f, 1.5f}));
    EXPECT_EQ(se.values, (std::vector<float>{0.0f}));
}

TEST_F(PlayerRecordsTest, TheLanguageSettingDrivesTheTexts) {
    auto& config = Save::Config();
    Changes language(config.LanguageAsObservable());
    EXPECT_EQ(config.GetLanguage(), Language::Japanese);
    config.SetLanguage(Language::English);
    // Setting the same language again must not send a second value.
    config.SetLanguage(Language::English);
    EXPECT_EQ(language.values, std::vector<Language>{Language::English});
    // The setting has to reach the global text lookup too, not just the record.
    EXPECT_EQ(Korvane::Scripts::LocalizedString::CurrentLanguage(), Language::English);

    config.SetNotification(true);
    config.SetVibration(false);
    config.SetPowerSaving(true);
    config.SetUserId("0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(config.GetNotification());
    EXPECT_FALSE(config.GetVibration());
    EXPECT_TRUE(config.GetPowerSaving());
    EXPECT_EQ(config.GetUserId(), "0123456789abcdef0123456789abcdef");
}

TEST_F(PlayerRecordsTest, TutorialFlagsCoverKinds1To22) {
    auto& tutorials = Save::Tutorials();
    tutorials.SetPlayedFlag(1, true);
    tutorials.SetPlayedFlag(22, true);
    EXPECT_TRUE(tutorials.GetPlayedFlag(22));
    EXPECT_FALSE(tutorials.GetPlayedFlag(14));
    tutorials.ResetAll();
    // Both ends of the range are read, and the number is printed on failure to show which flag
    // survived the reset.
    for (int n = 1; n <= 22; ++n) EXPECT_FALSE(tutorials.GetPlayedFlag(n)) << n;
}

TEST_F(PlayerRecordsTest, AchievementsAreClearedPerRow) {
    Save::Achievements().SetCleared(30, true);
    EXPECT_TRUE(Save::Achievements().IsCleared(30));
    EXPECT_FALSE(Save::Achievements().IsCleared(31));
}

} // namespace
