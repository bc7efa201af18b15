/*
 * Opens a text input window over the player and turns the typed word into a flag. The word is
 * compared with the correct words pooled in the player by then, and the pool is emptied
 * afterwards. The step lasts until the window's task ends or the play is cancelled.
 */
#include "story/controls/ShowingInputWindow.h"

#include "engine/task/TaskCompletionSource.h"
#include "story/player/TalkEventPlayer.h"
#include "story/stage/TextInputWindow.h"

namespace Korvane::Marquet::TalkEventControls {

engine::Task<> ShowingInputWindow::Do(Marquet::TalkEventPlayer& player) const {
    Vellicor::TextInputWindow* window = Vellicor::TextInputWindow::Create(player.transform());
    player.SetModalWindow(window->gameObject());
    engine::Ref<Marquet::TalkEventPlayer> ref(&player);
    // The callback holds its own copy of the default flag and a Ref to the player, so it relies on
    // neither the step nor the player staying alive.
    window->Setup(_title, 7, [ref, defaultFlag = _defaultFlag](const std::string& word) {
        if (!ref) return;
        std::string flag = defaultFlag;
        // The last matching word wins.
        for (const auto& [correct, wordFlag] : ref->GetPooledCorrectWords()) {
            if (correct == word) flag = wordFlag;
        }
        ref->AddFlag(flag);
        ref->ClearPooledCorrectWords();
    });
    // The play's end or the caller's token also ends the wait.
    engine::TaskCompletionSource<> cancelled;
    auto registration = player.PlayToken().Register([cancelled]() mutable { cancelled.TrySetCanceled(); });
    std::vector<engine::Task<>> waits;
    waits.push_back(window->Open());
    waits.push_back(cancelled.Task());
    const int first = co_await engine::WhenAny(std::move(waits));
    (void)first;
    // WhenAny returns for either task, so a cancelled play is told apart here and leaves by an
    // exception.
    player.PlayToken().ThrowIfCancellationRequested();
}

} // namespace Korvane::Marquet::TalkEventControls
