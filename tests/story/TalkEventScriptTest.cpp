/*
 * Checks the data behind story events without playing one: conditions, markup, script lines, ids
 * and characters. Scripts and characters are built in memory, written with ToAssetText and read
 * back with Parse, and the copy has to hold the same values. Bad input is answered in two ways:
 * setters and checks return false, while Parse throws an AssetError.
 */
#include "story/script/TalkEventScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "harness/EngineFixture.h"
#include "story/script/TalkEventCharacter.h"
#include "story/script/TalkEventMarkup.h"

namespace {

using Korvane::Scripts::Language;
using Korvane::Scripts::LocalizedString;
using Korvane::Vellicor::TalkEventCharacter;
using Korvane::Vellicor::TalkEventScript;
namespace TalkEventMarkup = Korvane::Vellicor::TalkEventMarkup;

TEST(TalkEventScriptTest, ConditionsFollowTheFlagSet) {
    const TalkEventScript::FlagSet flags{"male", "a", "likes_tea"};
    struct Case {
        std::string condition;
        bool expected;
    };
    // An empty condition is true. Otherwise the terms between the & signs are trimmed and each has
    // to hold, with case counting. An empty term names a flag that is not set, so "a&&likes_tea"
    // and the blank string fail, while "!" and "a&!" pass. Exclamation marks negate once, wherever
    // they stand and however many there are: "!!b" is true with b not set, where a double negation
    // would make it false.
    const std::vector<Case> cases{
        {"", true},         {"male", true},        {"!male", false},       {"female", false},
        {"!female", true},  {"a&likes_tea", true}, {" a & likes_tea ", true}, {"a&!b", true},
        {"a&!a", false},    {"!a!", false},        {"!b!", true},          {"a&&likes_tea", false},
        {"   ", false},     {"!", true},           {"a&!", true},          {"Male", false},
        {"skipped", false}, {"!!b", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TalkEventScript::IsConditionMet(c.condition, flags), c.expected) << "\"" << c.condition << "\"";
    }
}

TEST(TalkEventScriptTest, MarkupTurnsTheSheetsShortFormsIntoRichText) {
    // Round brackets stay in the shown text and are coloured with it, while square and curly ones
    // are replaced by their tags.
    EXPECT_EQ(TalkEventMarkup::Apply("(a)[b]{c}"),
              "<color=blue>(a)</color><color=#FF5700>b</color><size=+12>c</size>");
    EXPECT_EQ(TalkEventMarkup::Apply("<big>x</big><small>y</small><shout>z</shout>"),
              "<size=+12>x</size><size=-8>y</size><size=+24><shake>z</shake></size>");
    EXPECT_EQ(TalkEventMarkup::Apply("<tutorial>tap</tutorial>"), "<color=blue><align=center>tap</align></color>");
    EXPECT_EQ(TalkEventMarkup::Apply("<user>さん"), "<user>さん") << "placeholders are left for the load";
}

TEST(TalkEventScriptTest, ASheetRowBecomesALineAndSurvivesTheAsset) {
    // The English message holds a comma and double quotes, which have a meaning of their own in
    // comma separated text and so have to be escaped on writing and restored on reading.
    const TalkEventScript::Row row{{"flag", "male"},    {"control", "メッセージ表示"}, {"param1", "ティッフル"},
                                   {"param2", "1"},     {"param3", "汗"},              {"param4", ""},
                                   {"message", "[店]へ"}, {"message_en", "To the [shop], \"now\""}};
    TalkEventScript script("story_1");
    script.AddLine(TalkEventScript::Line(row));
    // A row may leave columns out, and a number such as 0.5 stays text.
    script.AddLine(TalkEventScript::Line(TalkEventScript::Row{{"control", "ウェイト"}, {"param1", "0.5"}}));
    const TalkEventScript back = TalkEventScript::Parse(script.ToAssetText(), "story_1", "test");
    ASSERT_EQ(back.Lines().size(), 2u);
    const auto& line = back.LinesView()[0];
    EXPECT_EQ(line.RequiredFlag(), "male");
    EXPECT_EQ(line.Param1(), "ティッフル");
    EXPECT_EQ(line.Param3(), "汗");
    EXPECT_EQ(line.LocalizedMessage().Get(Language::Japanese), "<color=#FF5700>店</color>へ");
    EXPECT_EQ(line.LocalizedMessage().Get(Language::English), "To the <color=#FF5700>shop</color>, \"now\"");
    EXPECT_EQ(back.LinesView()[1].Param1(), "0.5");
    EXPECT_EQ(back.Id(), "story_1");

    // The header lacks most of the columns, which is an error even though the row fits it.
    EXPECT_THROW(TalkEventScript::Parse("flag,control\nx,y\n", "x", "broken"), engine::AssetError);
}

TEST(TalkEventScriptTest, TheImportCheckOfMessageLines) {
    struct Case {
        std::string control, speaker, emotion, sign;
        bool valid;
        std::string error;
    };
    // A blank control name fails first. The emotion and sign are then judged for the exact name
    // メッセージ表示 alone: the fast variant, which contains that name, passes with emotion 9 and sign x.
    // Without a speaker an emotion or sign is refused, and with one it has to be a known value: 2
    // passes and 3 does not.
    const std::vector<Case> cases{
        {"", "", "", "", false, "コントロール名が空白"},
        {"ウェイト", "", "9", "x", true, ""},
        {"高速メッセージ表示", "", "9", "x", true, ""},
        {"メッセージ表示", "", "1", "", false, "話者なしのエモーション： 1"},
        {"メッセージ表示", "", "", "汗", false, "話者なしの漫符： 汗"},
        {"メッセージ表示", "A", "3", "", false, "不正なエモーション： 3"},
        {"メッセージ表示", "A", "2", "怒", false, "不正な漫符： 怒"},
        {"メッセージ表示", "A", "2", "ショック", true, ""},
        {"メッセージ表示", "", "", "", true, ""},
    };
    for (const Case& c : cases) {
        TalkEventScript::Line line("", c.control, c.speaker, c.emotion, c.sign, "", LocalizedString());
        EXPECT_EQ(line.ValidateShowingMessage(), std::make_pair(c.valid, c.error)) << c.control << c.emotion << c.sign;
    }
}

TEST(TalkEventScriptTest, IdsOutsideTheSafeSetNameNoScript) {
    for (const char* id : {"", "../x", "story 1", "story_1.asset", "a/b", "ä"}) {
        EXPECT_FALSE(TalkEventScript::IsValidId(id)) << id;
    }
    // The id becomes part of a resource path, as the next check shows, so dots, slashes, spaces
    // and letters such as ä are refused.
    EXPECT_TRUE(TalkEventScript::IsValidId("shop_4_5"));
    EXPECT_EQ(TalkEventScript::GetResourcePath("fever_start"), "TalkEvents/Scripts/script_fever_start.asset");
}

TEST(TalkEventScriptTest, CharactersKeepTheirFirstFaceAndRefuseRepeats) {
    TalkEventCharacter character("tiffle");
    EXPECT_EQ(character.GetDefaultEmotion(), nullptr);
    EXPECT_TRUE(character.SetDisplayType("立ち絵"));
    // An unknown type is refused and leaves the earlier one in place, as the check after it shows.
    EXPECT_FALSE(character.SetDisplayType("大きな絵"));
    EXPECT_EQ(character.Type(), TalkEventCharacter::DisplayType::StandPicture);
    EXPECT_TRUE(character.AddEmotion({"1", "story_tiffle_1.png"}));
    EXPECT_TRUE(character.AddEmotion({"2", "story_tiffle_2.png"}));
    // A repeated pattern is refused and the first picture kept. The default is the pattern added
    // first, and asking for an empty pattern gives null, not that default.
    EXPECT_FALSE(character.AddEmotion({"1", "other.png"}));
    EXPECT_EQ(character.GetDefaultEmotion()->BasePath(), "story_tiffle_1.png");
    EXPECT_EQ(character.GetEmotionPattern("1")->EventCharacterId(), "tiffle");
    EXPECT_EQ(character.GetEmotionPattern(""), nullptr);
    EXPECT_TRUE(character.HasEmotion("2"));
    character.SetName("ティッフル");
    character.SetGroup("tiffle");
    character.SetDisplayName(LocalizedString({"ティッフル", "Tiffle"}));

    const TalkEventCharacter back = TalkEventCharacter::Parse(character.ToAssetText(), "test");
    EXPECT_EQ(back.Name(), "ティッフル");
    EXPECT_EQ(back.LocalizedDisplayName().Get(Language::English), "Tiffle");
    EXPECT_EQ(back.Type(), TalkEventCharacter::DisplayType::StandPicture);
    ASSERT_EQ(back.EmotionPatterns().size(), 2u);
    EXPECT_EQ(back.GetEmotionPattern("2")->BasePath(), "story_tiffle_2.png");

    // Clears the faces and the name but keeps the id.
    character.ClearParameters();
    EXPECT_TRUE(character.EmotionMap().empty());
    EXPECT_EQ(character.Name(), "");
    EXPECT_EQ(character.Id(), "tiffle");

    const std::string header = "id,group,name,display_name,display_name_en,type,dot_character,pattern,base\n";
    EXPECT_THROW(TalkEventCharacter::Parse(header + "a,a,A,A,A,巨大,,,\n", "t"), engine::AssetError);
    // A character takes one row for each pattern, so two rows with the same id are fine, but the
    // same pattern 1 in both is not.
    EXPECT_THROW(TalkEventCharacter::Parse(header + "a,a,A,A,A,なし,,1,x\na,a,A,A,A,なし,,1,y\n", "t"),
                 engine::AssetError);
    EXPECT_THROW(TalkEventCharacter::Parse(header, "t"), engine::AssetError);
}

} // namespace
