/*
 * Shows one message in the talk window and waits for the player to move on. Placeholders are
 * replaced in the constructor, so Do works with finished text. Do first logs the message, then
 * prepares the window, subscribes to its events and opens it. The open event starts the typing,
 * and a click or a skip ends the step.
 */
#include "story/controls/ShowingMessage.h"

#include <vector>

#include "data/master/MD.h"
#include "data/save/Save.h"
#include "engine/core/Format.h"
#include "engine/task/TaskCompletionSource.h"
#include "engine/ui/RichText.h"
#include "story/player/TalkEventPlayer.h"
#include "story/player/WaitFirst.h"

namespace Korvane::Marquet::TalkEventControls {

namespace {

// Replaces every occurrence of the key in place. The key must not be empty, as an empty one would
// be found again without end.
void ReplaceAll(std::string& text, std::string_view key, std::string_view value) {
    std::size_t at = 0;
    while ((at = text.find(key, at)) != std::string::npos) {
        text.replace(at, key.size(), value);
        // Continues behind the inserted value, so a value that contains its own key is not
        // replaced again. With key "<a>" and value "xy", "<a><a>" becomes "xy<a>" and the search
        // goes on at 2.
        at += value.size();
    }
}

} // namespace

// Only the message goes through ReplaceMessage; the name is stored as given.
ShowingMessage::ShowingMessage(std::string name, std::string message,
                               const Vellicor::TalkEventCharacter::EmotionPattern* emotionPattern, Sign sign,
                               std::string dotCharacterName, float speed)
    : _name(std::move(name)), _message(ReplaceMessage(std::move(message))), _emotionPattern(emotionPattern),
      _emotionSign(sign), _dotCharacterName(std::move(dotCharacterName)), _speed(speed) {}

std::string ShowingMessage::ReplaceMessage(std::string message) {
    // Text without a "<" can hold no placeholder, so it skips the save and master data lookups.
    // Other text needs both to be available already.
    if (message.find('<') == std::string::npos) return message;
    using Scripts::MasterData::MD;
    std::vector<std::pair<std::string, std::string>> table;
    // A name from a transferred save shows literally, markup and all.
    table.emplace_back("<user>", engine::EscapeRichText(Scripts::SaveData::Save::Player().GetName()));
    for (int rank = 1; rank <= 7; ++rank) {
        table.emplace_back(engine::Format("<rank_{0}>", rank), MD::StoreRank().GetData(rank).Title());
    }
    for (int soldier = 1; soldier <= 3; ++soldier) {
        table.emplace_back(engine::Format("<soldier_{0}>", soldier), MD::Soldier().GetData(soldier).Name().Get());
    }
    // Starts at 2, so "<snorm_1>" and "<pnorm_1>" are left in the text as they stand.
    for (int rank = 2; rank <= 7; ++rank) {
        const auto& row = MD::StoreRank().GetData(rank);
        table.emplace_back(engine::Format("<snorm_{0}>", rank), row.Sales().ToString());
        table.emplace_back(engine::Format("<pnorm_{0}>", rank), row.Popularity().ToString());
    }
    // Each pass covers the whole message, including values put in by earlier passes, so the
    // table's order matters.
    for (const auto& [key, value] : table) ReplaceAll(message, key, value);
    return message;
}

engine::Task<> ShowingMessage::Do(Marquet::TalkEventPlayer& player) const {
    // Logged before the window is checked, so the message reaches the log even without a window. A
    // pattern set for the log takes precedence over the normal one.
    player.AddLogUnit({_name, _message, _emotionSign, _emotionPatternForLog ? _emotionPatternForLog : _emotionPattern});
    Vellicor::TalkWindow* window = player.TalkWindow();
    if (!window) co_return;
    window->SetName(_name);
    window->SetDotCharacter(_dotCharacterName);
    window->SetArrowVisibility(false);
    engine::Ref<Vellicor::TalkWindow> ref(window);
    // Subscribed before the open: an open window types the text in this same frame.
    engine::Disposable typing = window->OnOpen().First().Subscribe([ref, message = _message, speed = _speed](const engine::Unit&) {
        if (ref) ref->ShowMessage(message, speed);
    });
    const engine::CancellationToken token = player.PlayToken();
    // Clicks in any other window state do not end the step.
    auto clicked = window->OnClick().Where([](Vellicor::TalkWindow::State s) {
        return s == Vellicor::TalkWindow::State::WaitToClick;
    });
    // Set up before Open, so that no click or skip from then on is missed.
    auto wait = WaitFirst(clicked, player.OnSkip(), token);
    window->Open();
    try {
        co_await std::move(wait);
    } catch (...) {
        // If the wait ends before the window has opened, a subscription left behind would type
        // this message at a later open.
        typing.Dispose();
        throw;
    }
    typing.Dispose();
}

} // namespace Korvane::Marquet::TalkEventControls
