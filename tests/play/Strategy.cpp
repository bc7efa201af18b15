#include "play/Strategy.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <vector>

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

void SweepDrops(PlayerBot& bot) {
    std::vector<engine::Vector2> left = ScreenView::SeenTagged("Item");
    if (left.empty()) return;
    // Nearest first, from the lowest on screen: one stroke, as a finger goes over a field.
    std::vector<engine::Vector2> path;
    auto next = std::max_element(left.begin(), left.end(), [](auto a, auto b) { return a.y < b.y; });
    while (!left.empty()) {
        path.push_back(*next);
        const engine::Vector2 at = *next;
        left.erase(next);
        next = std::min_element(left.begin(), left.end(), [&](auto a, auto b) {
            return (a.x - at.x) * (a.x - at.x) + (a.y - at.y) * (a.y - at.y) <
                   (b.x - at.x) * (b.x - at.x) + (b.y - at.y) * (b.y - at.y);
        });
    }
    bot.Stroke(path, 2);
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

namespace {

// Of the shown targets called `name`, the one lowest on screen (the last row of a list).
const Target* Lowest(const ScreenView& v, std::string_view name) {
    const Target* best = nullptr;
    for (const auto& t : v.targets())
        if (t.name == name && (!best || t.screen.y < best->screen.y)) best = &t;
    return best;
}

// The dungeon button with the highest number: the furthest dungeon open.
const Target* FurthestDungeon(const ScreenView& v) {
    const Target* best = nullptr;
    int bestId = 0;
    for (const auto& t : v.targets()) {
        if (t.name.rfind("DungeonButton_", 0) != 0) continue;
        const int id = std::atoi(t.name.c_str() + 14);
        if (id > bestId) { best = &t; bestId = id; }
    }
    return best;
}

} // namespace

bool OneQuest(PlayerBot& bot) {
    bot.BeginStep("one quest");
    const int quests = Save::Log().GetQuestCount();
    int added = 0;
    bool trimming = false;
    const int maxFrames = 60 * 600;
    for (int frames = 0; bot.ok() && frames < maxFrames; frames += 10) {
        if (bot.EventShown()) {
            bot.PlayThroughEvent("a quest page");
            continue;
        }
        SweepDrops(bot);
        const ScreenView v = bot.Look();
        const bool made = Save::Log().GetQuestCount() > quests;
        if (made && v.NameContains("DungeonButton_") && !v.Named("DecideButton")) return true;
        const Target* tap = nullptr;
        if (const Target* ok = v.Named("OkButton")) {
            tap = ok;  // a notice: a dungeon cleared, a soldier's level
        } else if (const Target* back = v.Named("ReturnButton")) {
            tap = back;
        } else if (v.Named("SavePartyButton") && !made) {
            // The party: the strongest soldiers first, as many as it holds; then set out, or, when
            // the fee is more than the wallet, the dearest one sent home until it is not.
            const Target* plus = trimming ? nullptr : Lowest(v, "PlusButton");
            if (plus && added < 9) { tap = plus; ++added; }
            else if (const Target* go = v.Named("DecideButton")) tap = go;
            else { trimming = true; tap = Lowest(v, "MinusButton"); }
        } else if (!made) {
            tap = FurthestDungeon(v);
        }
        if (tap) bot.Tap(*tap);
        bot.Step(tap ? 8 : 10);
        bot.CheckInvariants();
    }
    return bot.WaitFor("a quest made and its result closed", [] { return false; }, 1);
}

} // namespace play::strategy
