#pragma once

#include <functional>
#include <set>
#include <string>

#include "play/PlayerBot.h"

// What the bot does, written down: each step plays like a player through what the screen shows.
namespace play::strategy {

// The items the bot keeps off its tables while it holds few of them: the materials the town's
// products ask for (read off the making list) and the item a waiting letter asks for.
std::set<std::string>& KeptOffTables();
// The items waiting letters ask for: kept off the tables too, and made first where a shop offers them.
std::set<std::string>& LetterWishes();
// In a shop's making list, the product a waiting letter asks for; none when it is not offered.
const Target* WishedProduct(const ScreenView& list);
// Of the items the open picker shows, the first the bot is willing to put out; none when every
// one shown is kept back.
const Target* FirstItemToSell(const ScreenView& picker);

// A list's item tapped once to frame it and, `frames` later, once more to pick it; `whileFramed`
// reads what the framed item shows in between.
void FrameThenPick(PlayerBot& bot, const Target& item, int frames, const std::function<void()>& whileFramed = {});

// Taps the dialog button `name` once a dialog shows it, until it is gone.
bool Answer(PlayerBot& bot, const std::string& goal, const char* name);
// A first launch on an empty data folder: the splash, the player select with a typed name, the
// opening story, the guide question (yes, or no with its follow-ups).
bool FirstLaunch(PlayerBot& bot, const std::string& name, bool guide);
// Sweeps the coins on the floor with a short stroke over each, as a finger does; a stroke never
// starts on something a press would open (a table, a customer, a button).
void SweepCoins(PlayerBot& bot);
// Sweeps the items lying on a quest's field in one stroke through them all.
void SweepDrops(PlayerBot& bot);
// Puts the first item the picker offers on `table`: a tap frames it, a second puts it on.
bool PutFirstItemOn(PlayerBot& bot, const std::string& table);
// One quest from the map: the first dungeon shown, every soldier the party can take, set out,
// and whatever the result shows tapped away until the map is back.
bool OneQuest(PlayerBot& bot);

// The town's open shops, one after the other: a job of the first product each offers started
// and tapped along, or, when one is running, left to run; whatever it hands over taken.
bool KeepShopsCrafting(PlayerBot& bot);

// The adviser's menu, its table window: more tables, then more stock on each, as long as the
// money lasts; then back to the store.
bool BuyTableUpgrades(PlayerBot& bot);

// The adviser's menu, its interior list: in each of its four kinds the cheapest pieces not
// owned yet, as long as more than `keep` is left afterwards; then back to the store.
bool BuyInteriors(PlayerBot& bot, int keep);

} // namespace play::strategy
