/*
 * Checks how the lines of a talk event script become controls, and how the sheets those scripts
 * come from are checked against their rules. A line is a row of named columns, which the converter
 * turns into any number of controls in order, including none. The tests compare the classes of
 * these controls, then their values and texts. The converter passes over many unknown names or
 * uses a default, whereas the sheet check reports them as errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/ui/RichText.h"
#include "story/controls/AddingSelectionItem.h"
#include "story/controls/ChangingBgSprite.h"
#include "story/controls/Fading.h"
#include "story/controls/HidingStandingPicture.h"
#include "story/controls/PlayingBgm.h"
#include "story/controls/ShowingMessage.h"
#include "story/player/TalkEventControlConverter.h"
#include "story/script/TalkEventSheets.h"
#include "story/StoryFixture.h"

namespace story_test {
namespace {

using namespace Korvane::Marquet::TalkEventControls;
using Korvane::Vellicor::TalkEventControlConverter;
using Korvane::Vellicor::TalkEventScript;
using Korvane::Vellicor::TalkEventSheets;
using Korvane::Vellicor::TalkEventControls::HidingStandingPicture;

class ConverterTest : public StoryFixture {
protected:
    // The control classes a one-line script becomes, "+" marking a concurrent one.
    std::string Kinds(const std::string& control, const std::string& p1 = "", const std::string& p2 = "",
                      const std::string& p3 = "", const std::string& message = "x") {
        TalkEventScript script("t");
        script.AddLine(TalkEventScript::Line(TalkEventScript::Row{
            {"flag", "f"}, {"control", control}, {"param1", p1}, {"param2", p2}, {"param3", p3}, {"message", message},
            {"message_en", message}}));
        std::string out;
        for (const auto& c : TalkEventControlConverter().Convert(script)) {
            // The line's flag has to reach each control made from it, including the hides, fades
            // and waits that the converter adds.
            EXPECT_EQ(c->RequiredFlag(), "f");
            // Relies on the type names of GCC and Clang, where the class name follows its length:
            // a name ending in "6FadingE" gives "FadingE" after the last digit. A control class
            // with a digit in its own name would be cut short.
            std::string name = typeid(*c).name();
            const auto digits = name.find_last_of("0123456789");
            out += (out.empty() ? "" : " ") + std::string(c->IsConcurrent() ? "+" : "") + name.substr(digits + 1);
            // The closing E belongs to the encoding of a name inside a namespace and not to the
            // class, so "FadingE" becomes "Fading".
            if (!name.empty() && name.back() == 'E') out.pop_back();
        }
        return out;
    }
};

TEST_F(ConverterTest, EachControlNameBecomesItsControls) {
    struct Case {
        std::vector<std::string> line;  // control, param1, param2, param3
        std::string kinds;
    };
    // The second setup names a background and a piece of music that are unknown, and only the two
    // controls needing them drop out, while the fades and the wait stay. For messages the speaker
    // decides about the picture: a character with a face shows one, "あなた" leaves it alone, and an
    // unknown or empty speaker hides it.
    const std::vector<Case> cases{
        {{"セットアップ", "室内", "ストア"}, "PlayingBgm Fading ChangingBgSprite PlayingBgm Fading Waiting"},
        {{"セットアップ", "森", "ジャズ"}, "PlayingBgm Fading Fading Waiting"},
        {{"メッセージ表示", "ティッフル", "1"}, "ShowingStandingPicture Waiting ShowingMessage"},
        {{"揺れメッセージ表示", "ティッフル", "1"}, "ShowingStandingPicture Waiting ShakingScreen ShowingMessage"},
        {{"メッセージ表示", "あなた"}, "ShowingMessage"},
        {{"高速メッセージ表示", "だれか"}, "HidingStandingPicture ShowingMessage"},
        {{"揺れメッセージ表示", ""}, "HidingStandingPicture ShakingScreen ShowingMessage"},
        {{"立ち絵表示", "ティッフル", "2"}, "ShowingStandingPicture"},
        {{"立ち絵表示", "だれか"}, ""},
        {{"立ち絵非表示", ""}, "HidingStandingPicture"},
        {{"ウェイト", "", "立ち絵非表示"}, "HidingMessage +HidingStandingPicture Waiting"},
        {{"ウェイト", "2"}, "HidingMessage Waiting"},
        {{"画面揺れ"}, "HidingStandingPicture ShakingScreen"},
        {{"背景変更", "夜の町", "1", "白"}, "HidingMessage Fading HidingStandingPicture ChangingBgSprite Fading"},
        {{"背景変更", "黒", "0"}, "HidingMessage HidingStandingPicture ChangingBgSprite"},
        {{"背景変更", "海"}, "HidingMessage HidingStandingPicture"},
        {{"BGM再生", "ストア", "1"}, "PlayingBgm"},
        {{"BGM再生", "ジャズ"}, ""},
        {{"SE再生", "アイテム入手"}, ""},
        {{"フェードイン", "白"}, "HidingMessage Fading"},
        {{"フェードアウト"}, "HidingMessage Fading"},
        {{"選択肢追加", "a", "positive"}, "AddingSelectionItem"},
        {{"選択肢表示"}, "ShowingSelection"},
        {{"入力ワード追加", "a"}, "AddingInputWindowWord"},
        {{"入力ウィンドウ表示", "d"}, "ShowingInputWindow"},
        {{"メッセージ"}, ""},
        {{""}, ""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> p = c.line;
        // Fills up short lines with empty strings, so that p[1] to p[3] exist even where a case
        // gives only the control.
        p.resize(4);
        EXPECT_EQ(Kinds(p[0], p[1], p[2], p[3]), c.kinds) << p[0] << " " << p[1];
    }
}

TEST_F(ConverterTest, FadesBackgroundsAndMusicFollowTheirTables) {
    const auto convert = [](TalkEventScript::Row row) {
        TalkEventScript script("t");
        script.AddLine(TalkEventScript::Line(row));
        return TalkEventControlConverter().Convert(script);
    };
    auto uncover = convert({{"control", "フェードイン"}, {"param1", "白"}});
    // The first control of a fade line hides the message, so the fade itself is at index 1.
    auto* fade = dynamic_cast<const Fading*>(uncover[1].get());
    ASSERT_NE(fade, nullptr);
    // Fading in uncovers the scene, so the colour goes from opaque to transparent. No seconds are
    // given here, and the duration falls back to 0.5.
    EXPECT_EQ(fade->FromAlpha(), 1);
    EXPECT_EQ(fade->ToAlpha(), 0);
    EXPECT_FLOAT_EQ(fade->Duration(), 0.5f);
    EXPECT_EQ(fade->FadeColor().r, 1);
    auto cover = convert({{"control", "フェードアウト"}, {"param1", "赤"}, {"param2", "2"}});
    fade = dynamic_cast<const Fading*>(cover[1].get());
    EXPECT_EQ(fade->ToAlpha(), 1);
    EXPECT_FLOAT_EQ(fade->Duration(), 2);
    EXPECT_EQ(fade->FadeColor().r, 0) << "an unknown colour is black";
    auto bg = convert({{"control", "背景変更"}, {"param1", "黒"}, {"param2", "1"}});
    // The line asks for 1 while this fade lasts 0.5, so the parameter is not the length of a
    // single fade.
    EXPECT_FLOAT_EQ(dynamic_cast<const Fading*>(bg[1].get())->Duration(), 0.5f);
    auto* change = dynamic_cast<const ChangingBgSprite*>(bg[3].get());
    // A black background is drawn as the white_chip sprite with a dark colour and not as a picture
    // of its own.
    EXPECT_EQ(change->SpriteName(), "white_chip");
    EXPECT_EQ(change->Color().r, 0);
    // Empty names differ from unknown ones: both controls stay in the list, with an empty sprite
    // name and Bgm::None. An unknown name would remove them and shift the indices used here.
    auto setup = convert({{"control", "セットアップ"}, {"param1", ""}, {"param2", ""}});
    EXPECT_EQ(dynamic_cast<const ChangingBgSprite*>(setup[2].get())->SpriteName(), "");
    EXPECT_EQ(dynamic_cast<const PlayingBgm*>(setup[3].get())->Bgm(), Korvane::Scripts::Scenes::Common::Audio::Bgm::None);
    // The whole text has to be a number. "1s" and "0,5" begin with a valid one, so a parser that
    // stops at the first odd character would accept them as 1 and 0.
    for (const char* bad : {"abc", "1s", "0,5"}) {
        EXPECT_THROW(convert({{"control", "ウェイト"}, {"param1", bad}}), TalkEventControlConverter::ConversionError) << bad;
    }
}

TEST_F(ConverterTest, PlaceholdersAreFilledAtLoadInOrderAndTheNameIsEscaped) {
    using Korvane::Scripts::MasterData::MD;
    // The name contains markup on purpose. Unescaped, it would be read as a bold tag when the
    // message is shown.
    Korvane::Scripts::SaveData::Save::Player().SetName("<b>Al</b>");
    // The last placeholder comes back as written, which is how one that cannot be filled is
    // treated.
    const std::string filled = ShowingMessage::ReplaceMessage("<user>|<rank_3>|<soldier_1>|<snorm_2>|<pnorm_7>|<rank_9>");
    EXPECT_EQ(filled, engine::EscapeRichText("<b>Al</b>") + "|" + MD::StoreRank().GetData(3).Title() + "|" +
                          MD::Soldier().GetData(1).Name().Get() + "|" + MD::StoreRank().GetData(2).Sales().ToString() + "|" +
                          MD::StoreRank().GetData(7).Popularity().ToString() + "|<rank_9>");
    // Filled before the language is switched, so that the same placeholder can be compared with
    // its English text below.
    const std::string japanese = ShowingMessage::ReplaceMessage("<rank_3>");
    SetEnglish(true);
    EXPECT_NE(ShowingMessage::ReplaceMessage("<rank_3>"), japanese) << "the language current at load";
    // A choice title keeps the placeholder as written.
    TalkEventScript script("t");
    script.AddLine(TalkEventScript::Line(TalkEventScript::Row{{"control", "選択肢追加"}, {"message", "<user>"}, {"message_en", "<user>"}}));
    auto controls = TalkEventControlConverter().Convert(script);
    EXPECT_EQ(dynamic_cast<const Korvane::Marquet::TalkEventControls::AddingSelectionItem*>(controls[0].get())->Title(),
              "<user>");
}

TEST_F(ConverterTest, TheSheetsKeepEveryRuleAndEachBrokenRuleIsCaught) {
    const auto content = TalkEventSheets::ImportFolder(std::filesystem::path(MARQUET_SOURCE_ASSETS) / ".." / "sheets" / "talk_events");
    // The sheets have to be free of errors to begin with, because the counts below assume that
    // each error comes from the added line.
    EXPECT_EQ(TalkEventSheets::Check(content), std::vector<std::string>{});
    EXPECT_TRUE(TalkEventSheets::Differences(content, MARQUET_SOURCE_ASSETS).empty()) << "assets equal a fresh import";

    struct Case {
        const char* what;
        std::vector<std::string> line;  // flag, control, p1, p2, p3, message, message_en
        const char* error;
        std::size_t count = 1;  // a lone choice is also never shown
    };
    const std::vector<Case> cases{
        {"unknown control", {"", "メッセージ", "", "", "", "a", "a"}, "unknown control"},
        {"unknown speaker", {"", "メッセージ表示", "だれか", "", "", "a", "a"}, "no character"},
        {"missing face", {"", "メッセージ表示", "ナレーション", "1", "", "a", "a"}, "has no face"},
        {"bad face", {"", "立ち絵表示", "ティッフル", "3", "", "", ""}, "has no face"},
        {"unknown background", {"", "背景変更", "森", "", "", "", ""}, "unknown background"},
        {"unknown music", {"", "BGM再生", "ジャズ", "", "", "", ""}, "unknown music"},
        {"bad seconds", {"", "ウェイト", "soon", "", "", "", ""}, "no number of seconds"},
        {"unset flag", {"met", "メッセージ表示", "", "", "", "a", "a"}, "set by no earlier line"},
        {"skipped", {"skipped", "メッセージ表示", "", "", "", "a", "a"}, "skipped"},
        {"stray tag", {"", "メッセージ表示", "", "", "", "<usr>", "a"}, "no tag the window knows"},
        {"tag in a choice", {"", "選択肢追加", "x", "", "", "<user>", "a"}, "no tag the window knows", 2},
        {"invisible message", {"", "メッセージ表示", "", "", "", "<color=red></color>", "a"}, "without a visible character"},
        {"long word", {"", "入力ワード追加", "x", "", "", "a", "abcdefgh"}, "does not fit", 2},
        {"unclosed choice", {"", "選択肢追加", "x", "", "", "a", "a"}, "never shown"},
    };
    for (const Case& c : cases) {
        // Each case breaks a fresh copy, so the errors of one do not add to the count of the next.
        auto broken = content;
        TalkEventScript& script = broken.scripts.at("tutorial_1");
        const auto& l = c.line;
        // The line goes to the end of the script, so a choice or an input word added here has no
        // later line that would show it. That accounts for the second error in the cases with a
        // count of 2.
        script.AddLine(TalkEventScript::Line(TalkEventScript::Row{{"flag", l[0]}, {"control", l[1]}, {"param1", l[2]}, {"param2", l[3]},
                                            {"param3", l[4]}, {"message", l[5]}, {"message_en", l[6]}}));
        const auto errors = TalkEventSheets::Check(broken);
        ASSERT_EQ(errors.size(), c.count) << c.what << ": " << (errors.empty() ? "" : errors[0]);
        // Only the first error is compared, so where there are two, the one about the line's own
        // content has to come first.
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << c.what << ": " << errors[0];
    }
    auto missing = content;
    missing.scripts.erase("shop_4_5");
    // The whole list is compared, so the missing script must be reported by name and cause no
    // further errors.
    EXPECT_EQ(TalkEventSheets::Check(missing), std::vector<std::string>{"no script \"shop_4_5\""});
    auto twice = content;
    twice.characters.push_back(twice.characters.front());
    EXPECT_EQ(TalkEventSheets::Check(twice).size(), 2u) << "id and name both repeat";
}

} // namespace
} // namespace story_test
