#include "play/Strategy.h"

#include "data/save/Save.h"

namespace play::strategy {

using Korvane::Scripts::SaveData::Save;

bool Answer(PlayerBot& bot, const std::string& goal, const char* name) {
    return bot.TapUntil(goal, [&](const ScreenView& v) { return v.Named(name); },
                        [&] { return bot.Look().Named(name) == nullptr && !bot.EventShown(); }, 1200, 20);
}

bool FirstLaunch(PlayerBot& bot, const std::string& name, bool guide) {
    bot.BeginStep("splash");
    bot.Launch();
    if (!bot.WaitFor("the player select", [&] { return bot.SceneShown("PlayerSelectScene"); })) return false;

    bot.BeginStep("player select");
    if (!bot.WaitFor("the looks cards", [&] { return bot.Look().Named("Type2Button") != nullptr; }, 120)) return false;
    bot.Tap(*bot.Look().Named("Type2Button"));
    bot.Tap(*bot.Look().Named("NameField"));
    bot.Type(name);
    if (!bot.TapUntil("the decide button", [](const ScreenView& v) { return v.Named("DecideButton"); },
                      [&] { return bot.Look().Named("ActionButton") != nullptr; }, 600))
        return false;
    if (!bot.TapUntil("the confirmation", [](const ScreenView& v) { return v.Named("ActionButton"); },
                      [&] { return bot.SceneName() == "StoreScene"; }, 600))
        return false;

    bot.BeginStep("opening story");
    if (!bot.WaitFor("the opening story", [&] { return bot.EventShown(); }, 1200)) return false;
    if (!bot.PlayThroughEvent("the opening story")) return false;

    bot.BeginStep("guide question");
    if (!bot.WaitFor("the guide question", [&] { return bot.Look().Named("ActionButton") != nullptr; }, 600)) return false;
    bot.Step(45);  // as long as a player takes to read it; the dialog takes no tap while it opens
    if (guide) return bot.TapUntil("the guide", [](const ScreenView& v) { return v.Named("ActionButton"); },
                                   [&] { return bot.EventShown(); }, 600, 20);
    // No guide, and yes to the question whether to go without it; then the help notice.
    bot.Tap(*bot.Look().Named("CancelButton"));
    bot.Step(60);
    if (!bot.TapUntil("going without the guide", [](const ScreenView& v) { return v.Named("ActionButton"); },
                      [&] { return bot.Look().Named("OkButton") != nullptr; }, 600, 20))
        return false;
    bot.Step(30);
    if (!Answer(bot, "the help notice", "OkButton")) return false;
    bot.BeginStep("notification question");
    if (!bot.WaitFor("the notification question", [&] { return bot.Look().Named("ActionButton") != nullptr; }, 600))
        return false;
    bot.Step(30);
    return Answer(bot, "the notification question", "ActionButton");
}

void SweepCoins(PlayerBot& bot) {
    for (const engine::Vector2 c : ScreenView::Seen("SalesCoin")) {
        const std::string under = bot.ReceiverAt(c);
        if (!under.empty() && under != "CoinDropArea") continue;
        bot.Drag({c.x - 12, c.y}, {c.x + 12, c.y}, 3);
    }
}

bool PutFirstItemOn(PlayerBot& bot, const std::string& table) {
    bot.BeginStep("item on " + table);
    if (!bot.TapUntil("the item picker", [&](const ScreenView& v) { return v.Named(table); },
                      [&] { return bot.Look().Named("Button1") != nullptr; }, 600, 20))
        return false;
    bot.Step(20);
    bot.Tap(*bot.Look().Named("Button1"));
    bot.Step(10);
    return bot.TapUntil("the item put on", [](const ScreenView& v) { return v.Named("Button1"); },
                        [&] { return bot.Look().Named("SortButton") == nullptr; }, 600, 20);
}

bool OneQuest(PlayerBot& bot) {
    bot.BeginStep("one quest");
    const int quests = Save::Log().GetQuestCount();
    auto isMapOrParty = [](const std::string& n) {
        return n == "CloseButton" || n == "Slot" || n == "SavePartyButton" || n == "MinusButton" || n == "Background" ||
               n == "StoreTab" || n == "UpgradeButton" || n == "GuardButton" || n.rfind("ItemSlot_", 0) == 0 ||
               n.rfind("DungeonButton_", 0) == 0 || n.find("Tab") != std::string::npos;
    };
    return bot.TapUntil("a quest made and its result closed", [&](const ScreenView& v) -> const Target* {
        if (bot.EventShown()) bot.PlayThroughEvent("a quest page");
        bot.SweepDrops();
        if (Save::Log().GetQuestCount() == quests) {
            if (const Target* plus = v.Named("PlusButton")) return plus;
            for (const auto& t : v.targets())
                if (!isMapOrParty(t.name)) return &t;  // set out, then the result's buttons
            if (!v.Named("SavePartyButton")) return v.NameContains("DungeonButton_");
            return nullptr;
        }
        for (const auto& t : v.targets())
            if (!isMapOrParty(t.name)) return &t;
        return nullptr;
    }, [&] {
        return Save::Log().GetQuestCount() > quests && bot.Look().NameContains("DungeonButton_") && !bot.EventShown();
    }, 60 * 600, 30);
}

} // namespace play::strategy
