/*
 * Shows the pooled choices on a selection screen, adds the flag of the chosen one to the player,
 * and ends when the screen reports that it is hidden.
 */
#include "story/controls/ShowingSelection.h"

#include "engine/rx/FirstAsync.h"
#include "story/player/TalkEventPlayer.h"
#include "story/stage/SelectionScreen.h"

namespace Korvane::Marquet::TalkEventControls {

engine::Task<> ShowingSelection::Do(Marquet::TalkEventPlayer& player) const {
    using Scripts::Scenes::Common::Event::SelectionScreen;
    SelectionScreen* screen = SelectionScreen::Create(player.transform());
    player.SetModalWindow(screen->gameObject());
    // A copy, so the pool can be emptied at once and the next selection starts afresh.
    const auto items = player.GetPooledSelectionItems();
    player.ClearPooledSelectionItems();
    engine::Ref<Marquet::TalkEventPlayer> ref(&player);
    for (const auto& item : items) {
        screen->AddSelectionItem(item.ButtonKind, item.Title, [ref, flag = item.FlagName] {
            if (ref) ref->AddFlag(flag);
        });
    }
    // Subscribed before Show, so that the hiding cannot be missed.
    auto hid = engine::FirstAsync(screen->OnHid(), player.PlayToken());
    screen->Show();
    co_await std::move(hid);
}

} // namespace Korvane::Marquet::TalkEventControls
