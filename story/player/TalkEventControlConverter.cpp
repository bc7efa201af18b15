/*
 * Each script line is matched by its control name and expanded into zero or more controls,
 * appended to one list in play order. Convert feeds the lines to ConvertLine one at a time, and
 * the four message names go on to AddMessage, which chooses the controls by the speaker's display
 * type. Every control goes in through AddControl, which stamps the line's flag on it, so one
 * condition governs all the controls of a line. Unknown words from the script fall back to a
 * default or drop just the control that needed them, while a malformed duration ends the
 * conversion with a ConversionError.
 */
#include "story/player/TalkEventControlConverter.h"

#include <charconv>
#include <optional>

#include "engine/core/Math.h"
#include "foundation/audio/Bgm.h"
#include "story/controls/AddingInputWindowWord.h"
#include "story/controls/AddingSelectionItem.h"
#include "story/controls/ChangingBgSprite.h"
#include "story/controls/Fading.h"
#include "story/controls/HidingMessage.h"
#include "story/controls/HidingStandingPicture.h"
#include "story/controls/PlayingBgm.h"
#include "story/controls/ShakingScreen.h"
#include "story/controls/ShowingInputWindow.h"
#include "story/controls/ShowingMessage.h"
#include "story/controls/ShowingSelection.h"
#include "story/controls/ShowingStandingPicture.h"
#include "story/controls/Waiting.h"
#include "story/script/TalkEventCharacterAssetManager.h"

namespace Korvane::Vellicor {

namespace {

using namespace Marquet::TalkEventControls;
using Vellicor::TalkEventControls::HidingStandingPicture;
using Vellicor::TalkEventControls::ShowingStandingPicture;
using Bgm = Scripts::Scenes::Common::Audio::Bgm;
using Sign = Scripts::Scenes::Common::Event::EmotionSign::Kind;
using ButtonKind = Scripts::Scenes::Common::Event::SelectionScreen::ButtonKind;

constexpr engine::Color White{1, 1, 1, 1};
constexpr engine::Color Black{0, 0, 0, 1};

// The tint lets one sprite serve several names: 黒 and 白 both use white_chip and differ only in
// colour.
struct Background {
    std::string_view name;
    std::string_view sprite;
    engine::Color tint;
};
constexpr Background Backgrounds[] = {
    {"昼の町", "story_bg_exterior_day", White},
    {"夜の町", "story_bg_exterior_night", White},
    {"室内", "story_bg_interior", White},
    {"黒", "white_chip", Black},
    {"白", "white_chip", White},
    {"", "", White},
};

// The match is exact. The result points into the static table, so it stays valid for the whole
// run, and null means the name is unknown.
const Background* FindBackground(std::string_view name) {
    for (const Background& bg : Backgrounds) {
        if (bg.name == name) return &bg;
    }
    return nullptr;
}

// Two results must be kept apart: an empty name is a valid choice of Bgm::None, while nullopt
// marks an unknown name. IsMusicName and the callers that skip the control rely on the difference.
std::optional<Bgm> FindMusic(std::string_view name) {
    if (name.empty()) return Bgm::None;
    if (name == "ストア") return Bgm::Store;
    return std::nullopt;
}

// Any word but 白 gives black, the empty one included.
engine::Color FadeColor(std::string_view name) { return name == "白" ? White : Black; }

Sign FindSign(std::string_view name) {
    if (name == "イライラ") return Sign::Angry;
    if (name == "ニコニコ") return Sign::Laugh;
    if (name == "ショック") return Sign::Shock;
    if (name == "汗") return Sign::Sweat;
    return Sign::None;
}

ButtonKind FindButtonKind(std::string_view name) {
    if (name == "positive") return ButtonKind::Positive;
    if (name == "negative") return ButtonKind::Negative;
    return ButtonKind::Neutral;
}

const TalkEventCharacter* FindCharacter(std::string_view name) {
    return TalkEventCharacterAssetManager::Instance().GetCharacter(name);
}

} // namespace

// The strings must equal the ones ConvertLine compares with, byte for byte. A name added here
// converts to nothing until ConvertLine has a branch for it.
const std::vector<std::string>& TalkEventControlConverter::ControlNames() {
    static const std::vector<std::string> names{
        "セットアップ", "メッセージ表示", "高速メッセージ表示", "低速メッセージ表示", "揺れメッセージ表示",
        "立ち絵表示",   "立ち絵非表示",   "ウェイト",           "画面揺れ",           "背景変更",
        "BGM再生",      "SE再生",         "フェードイン",       "フェードアウト",     "選択肢追加",
        "選択肢表示",   "入力ワード追加", "入力ウィンドウ表示",
    };
    return names;
}

bool TalkEventControlConverter::IsBackgroundName(std::string_view name) { return FindBackground(name) != nullptr; }
bool TalkEventControlConverter::IsMusicName(std::string_view name) { return FindMusic(name).has_value(); }

// The pairs are applied in map order, each to the result of the one before, so a later key can
// also match text that an earlier value brought in.
std::string TalkEventControlConverter::ReplaceText(std::string text) const {
    for (const auto& [key, value] : _textReplaceMap) {
        // An empty key is found at every position, so the loop below would never end.
        if (key.empty()) continue;
        std::size_t at = 0;
        while ((at = text.find(key, at)) != std::string::npos) {
            text.replace(at, key.size(), value);
            // The search goes on behind the inserted value, so a value containing its own key is
            // not replaced again: with A to AA, the text "A" becomes "AA" and the loop stops.
            at += value.size();
        }
    }
    return text;
}

// Flag and concurrency are set here because the list holds pointers to const, through which they
// can no longer be changed.
void TalkEventControlConverter::AddControl(std::shared_ptr<TalkEventControls::TalkEventControl> control,
                                           const std::string& requiredFlag, bool isConcurrent) {
    control->SetRequiredFlag(requiredFlag);
    control->SetConcurrent(isConcurrent);
    _controls.push_back(std::move(control));
}

void TalkEventControlConverter::AddHideAll(const std::string& flag) {
    AddControl(std::make_shared<HidingStandingPicture>(nullptr, true), flag, false);
}

// The list is cleared first, so a converter can be used for several scripts. The caller gets a
// copy of it.
TalkEventControlConverter::ControlList TalkEventControlConverter::Convert(const TalkEventScript& script) {
    _controls.clear();
    const auto& lines = script.LinesView();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            ConvertLine(lines[i]);
        } catch (const ConversionError& e) {
            // The index starts at 0 and the reported line at 1, hence the added 1. The script's id
            // is put in front because ConvertLine knows only its line.
            throw ConversionError("script \"" + script.Id() + "\" line " + std::to_string(i + 1) + ": " + e.what());
        }
    }
    return _controls;
}

namespace {

// Seconds: a decimal number, or the default when the text is empty.
float Seconds(const std::string& text, float whenEmpty) {
    if (text.empty()) return whenEmpty;
    float value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Parsing must use up the whole text: "1.5" passes, but "1.5s" stops at the s and is refused.
    if (ec != std::errc() || ptr != end) {
        throw TalkEventControlConverter::ConversionError("\"" + text + "\" is no number of seconds");
    }
    return value;
}

} // namespace

void TalkEventControlConverter::ConvertLine(const TalkEventScript::Line& line) {
    const std::string& name = line.ControlName();
    const std::string& flag = line.RequiredFlag();
    if (name == "セットアップ") {
        const Background* bg = FindBackground(line.Param1());
        const auto music = FindMusic(line.Param2());
        AddControl(std::make_shared<PlayingBgm>(Bgm::None, 1.f, true), flag, false);
        // The cover goes from 0 to 1 before the background changes and back to 0 after it, so the
        // swap happens behind full black. These controls are not concurrent, so each waits for the
        // one before.
        AddControl(std::make_shared<Fading>(Black, 1.f, 0.f, 1.f), flag, false);
        if (bg) AddControl(std::make_shared<ChangingBgSprite>(std::string(bg->sprite), bg->tint), flag, false);
        if (music) AddControl(std::make_shared<PlayingBgm>(*music, 0.f, true), flag, false);
        AddControl(std::make_shared<Fading>(Black, 1.f, 1.f, 0.f), flag, false);
        AddControl(std::make_shared<Waiting>(0.2f), flag, false);
    } else if (name == "メッセージ表示") {
        AddMessage(line, 1, false);
    } else if (name == "高速メッセージ表示") {
        // The number is the speed handed to ShowingMessage; plain and shaken messages use 1.
        AddMessage(line, 10, false);
    } else if (name == "低速メッセージ表示") {
        AddMessage(line, 0.3f, false);
    } else if (name == "揺れメッセージ表示") {
        AddMessage(line, 1, true);
    } else if (name == "立ち絵表示") {
        if (const TalkEventCharacter* character = FindCharacter(line.Param1())) {
            AddControl(std::make_shared<ShowingStandingPicture>(character, line.Param2(), true), flag, false);
        }
    } else if (name == "立ち絵非表示") {
        // A name without a character passes null here, which builds the same control as
        // AddHideAll.
        AddControl(std::make_shared<HidingStandingPicture>(FindCharacter(line.Param1()), true), flag, false);
    } else if (name == "ウェイト") {
        const float seconds = Seconds(line.Param1(), 1);
        AddControl(std::make_shared<HidingMessage>(), flag, false);
        // This is the one control marked concurrent: it joins the batch of the HidingMessage
        // before it, and the wait starts once both have ended.
        if (line.Param2() == "立ち絵非表示") AddControl(std::make_shared<HidingStandingPicture>(nullptr, true), flag, true);
        AddControl(std::make_shared<Waiting>(seconds), flag, false);
    } else if (name == "画面揺れ") {
        AddHideAll(flag);
        AddControl(std::make_shared<ShakingScreen>(), flag, false);
    } else if (name == "背景変更") {
        const Background* bg = FindBackground(line.Param1());
        const float fade = Seconds(line.Param2(), 0);
        const engine::Color color = line.Param3() == "白" ? White : Black;
        // An unknown background changes nothing; the rest of the line still runs.
        const auto change = [&] {
            if (bg) AddControl(std::make_shared<ChangingBgSprite>(std::string(bg->sprite), bg->tint), flag, false);
        };
        AddControl(std::make_shared<HidingMessage>(), flag, false);
        if (fade > 0) {
            // The duration is split between covering and uncovering: "2" gives 1 second each way,
            // with pictures and background changed in between. Zero, a negative number or an empty
            // text takes the other branch and changes them without a cover.
            AddControl(std::make_shared<Fading>(color, fade / 2, 0.f, 1.f), flag, false);
            AddHideAll(flag);
            change();
            AddControl(std::make_shared<Fading>(color, fade / 2, 1.f, 0.f), flag, false);
        } else {
            AddHideAll(flag);
            change();
        }
    } else if (name == "BGM再生") {
        const float fade = Seconds(line.Param2(), 0);
        if (const auto music = FindMusic(line.Param1())) AddControl(std::make_shared<PlayingBgm>(*music, fade, true), flag, false);
    } else if (name == "フェードイン" || name == "フェードアウト") {
        const float seconds = Seconds(line.Param2(), 0.5f);
        const bool uncover = name == "フェードイン";
        AddControl(std::make_shared<HidingMessage>(), flag, false);
        // The cover's alpha is what moves: フェードイン takes it from 1 to 0 to reveal the stage,
        // フェードアウト from 0 to 1 to hide it.
        AddControl(std::make_shared<Fading>(FadeColor(line.Param1()), seconds, uncover ? 1.f : 0.f, uncover ? 0.f : 1.f),
                   flag, false);
    } else if (name == "選択肢追加") {
        AddControl(std::make_shared<AddingSelectionItem>(ReplaceText(line.Message()), line.Param1(),
                                                         FindButtonKind(line.Param2())),
                   flag, false);
    } else if (name == "選択肢表示") {
        AddControl(std::make_shared<ShowingSelection>(), flag, false);
    } else if (name == "入力ワード追加") {
        AddControl(std::make_shared<AddingInputWindowWord>(ReplaceText(line.Message()), line.Param1()), flag, false);
    } else if (name == "入力ウィンドウ表示") {
        AddControl(std::make_shared<ShowingInputWindow>(line.Message(), line.Param1()), flag, false);
    }
    // "SE再生" and any other name: nothing.
}

// Param1 names the speaker and Param2 the emotion. The shake is added before the message and is
// not concurrent, so the text starts only after the shake has ended.
void TalkEventControlConverter::AddMessage(const TalkEventScript::Line& line, float speed, bool shake) {
    const std::string& flag = line.RequiredFlag();
    const std::string message = ReplaceText(line.Message());
    const TalkEventCharacter* speaker = FindCharacter(line.Param1());
    const auto addShake = [&] {
        if (shake) AddControl(std::make_shared<ShakingScreen>(), flag, false);
    };
    // Without a matching character the name from the script is shown as it stands, and the
    // standing pictures are hidden first.
    if (!speaker) {
        AddHideAll(flag);
        addShake();
        AddControl(std::make_shared<ShowingMessage>(line.Param1(), message, nullptr, Sign::None, "", speed), flag, false);
        return;
    }
    const auto* pattern = speaker->GetEmotionPattern(line.Param2());
    switch (speaker->Type()) {
    case TalkEventCharacter::DisplayType::None:
        addShake();
        AddControl(std::make_shared<ShowingMessage>(speaker->DisplayName(), message, nullptr, Sign::None, "", speed),
                   flag, false);
        break;
    case TalkEventCharacter::DisplayType::Icon:
        addShake();
        // Icon is the one type that hands the emotion pattern and the sign from Param3 to the
        // message itself.
        AddControl(std::make_shared<ShowingMessage>(speaker->DisplayName(), message, pattern, FindSign(line.Param3()), "",
                                                    speed),
                   flag, false);
        break;
    case TalkEventCharacter::DisplayType::StandPicture: {
        // The picture comes first, then a wait of 0.1 seconds, and only then the shake and the
        // text.
        AddControl(std::make_shared<ShowingStandingPicture>(speaker, line.Param2(), true), flag, false);
        AddControl(std::make_shared<Waiting>(0.1f), flag, false);
        addShake();
        auto shown = std::make_shared<ShowingMessage>(speaker->DisplayName(), message, nullptr, Sign::None, "", speed);
        // The message was built with a null pattern, as the standing picture already carries the
        // emotion. The pattern is set for the log alone, and before the control is stored as
        // const.
        shown->SetEmotionPatternForLog(pattern);
        AddControl(shown, flag, false);
        break;
    }
    case TalkEventCharacter::DisplayType::DotCharacter:
        addShake();
        AddControl(std::make_shared<ShowingMessage>(speaker->DisplayName(), message, nullptr, Sign::None,
                                                    speaker->DotCharacterName(), speed),
                   flag, false);
        break;
    }
}

} // namespace Korvane::Vellicor
