/*
 * Checks that language settings backed by the save's config record work in both directions: a
 * change through the settings reaches the record, and a change made on the record reaches the
 * settings' observers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/save/Save.h"
#include "foundation/SaveLanguageSettings.h"
#include "harness/EngineFixture.h"

namespace {

using Korvane::Marquet::SaveLanguageSettings;
using Korvane::Scripts::Language;
using Korvane::Scripts::SaveData::Save;

class SaveLanguageSettingsTest : public engine::testing::EngineFixture {};

TEST_F(SaveLanguageSettingsTest, FollowsAndWritesTheConfigRecord) {
  Save::DoLoad();  // no file yet: a fresh save
  SaveLanguageSettings settings;
  EXPECT_TRUE(settings.IsFirstGame());
  std::vector<int> seen;
  auto subscription = settings.LanguageAsObservable().Subscribe([&](int value) { seen.push_back(value); });
  settings.SetLanguage(Language::English);
  EXPECT_EQ(Save::Config().GetLanguage(), Language::English);
  Save::Config().SetLanguage(Language::Japanese);
  // The first 0 arrives on subscribing; 1 and 0 are the two changes.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 0}));
  subscription.Dispose();
}

}  // namespace
