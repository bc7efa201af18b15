#include "play/Strategy.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "data/save/Save.h"
#include "engine/ui/Label.h"

namespace play::strategy {

using Korvane::Scripts::SaveData::Save;

std::set<std::string>& KeptOffTables() {
    static std::set<std::string> kept;
    return kept;
}

namespace {

// The list cell ("Button1" to "Button4" of its row) a target lies in.
const engine::GameObject* CellOf(const Target& t) {
    for (const engine::GameObject* go = t.object; go; go = go->parent())
        if (go->name().size() == 7 && go->name().rfind("Button", 0) == 0) return go;
    return nullptr;
}

// The text of the label called `name` somewhere in `cell`, "" when there is none.
std::string LabelIn(const engine::GameObject& cell, std::string_view name) {
    for (auto* label : cell.GetComponentsInChildren<engine::Label>())
        if (label->gameObject()->name() == name) return label->text();
    return "";
}

// A shown name matches a kept one whole, or by its start when the cell cut it short with "…".
bool Kept(const std::string& shown) {
    static const std::string ellipsis = "\u2026";
    const bool cut = shown.size() > ellipsis.size() &&
                     shown.compare(shown.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0;
    const std::string start = cut ? shown.substr(0, shown.size() - ellipsis.size()) : shown;
    for (const auto* kept : {&KeptOffTables(), &LetterWishes()})
        for (const auto& name : *kept)
            if (name == shown || (cut && name.rfind(start, 0) == 0)) return true;
    return false;
}

} // namespace

std::set<std::string>& LetterWishes() {
    static std::set<std::string> wishes;
    return wishes;
}

const Target* WishedProduct(const ScreenView& list) {
    for (const auto& t : list.targets()) {
        const engine::GameObject* cell = CellOf(t);
        if (cell && LetterWishes().count(LabelIn(*cell, "Name"))) return &t;
    }
    return nullptr;
}

const Target* FirstItemToSell(const ScreenView& picker) {
    // Enough of a kept item to spare some: a player sells the surplus.
    constexpr int Plenty = 60;
    for (const auto& t : picker.targets()) {
        const engine::GameObject* cell = CellOf(t);
        if (!cell || t.object != cell) continue;
        const std::string name = LabelIn(*cell, "Name");
        if (name.empty()) continue;
        if (!Kept(name) || std::atoi(LabelIn(*cell, "Stock").c_str()) >= Plenty) return &t;
    }
    return nullptr;
}

void FrameThenPick(PlayerBot& bot, const Target& item, int frames, const std::function<void()>& whileFramed) {
    const engine::GameObject* picked = item.object;
    bot.Tap(item);
    bot.Step(frames);
    if (whileFramed) whileFramed();
    const ScreenView framed = bot.Look();  // the view the target lives in now
    for (const Target& again : framed.targets())
        if (again.object == picked) {
            bot.Tap(again);
            return;
        }
}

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

// The furthest dungeon open, but every third quest one of the nearer ones in turn, for the
// materials the town's recipes want.
const Target* ChooseDungeon(const ScreenView& v, int quest) {
    std::vector<std::pair<int, const Target*>> open;
    for (const auto& t : v.targets())
        if (t.name.rfind("DungeonButton_", 0) == 0) open.emplace_back(std::atoi(t.name.c_str() + 14), &t);
    if (open.empty()) return nullptr;
    std::sort(open.begin(), open.end());
    if (quest % 3 != 2 || open.size() == 1) return open.back().second;
    return open[static_cast<size_t>(quest / 3) % (open.size() - 1)].second;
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
            tap = ChooseDungeon(v, quests);
        }
        if (tap) bot.Tap(*tap);
        bot.Step(tap ? 8 : 10);
        bot.CheckInvariants();
    }
    return bot.WaitFor("a quest made and its result closed", [] { return false; }, 1);
}

bool KeepShopsCrafting(PlayerBot& bot) {
    for (int shop = 1; shop <= 4 && bot.ok(); ++shop) {
        const std::string name = "ShopButton" + std::to_string(shop);
        bot.BeginStep("the town's shop " + std::to_string(shop));
        if (!bot.Look().Named(name, 3)) continue;
        bool started = false, opened = false, chose = false, wishTried = false, wishChosen = false;
        int taps = 0, choice = 1;
        // A tap frames the product and shows what it is made of, kept for the shop from now on;
        // a second tap on the same slot picks it.
        const auto pick = [&](const Target& item) {
            FrameThenPick(bot, item, 6, [&] {
                for (int m = 1; m <= 3; ++m) {
                    const std::vector<std::string> material = bot.TextsIn("Material" + std::to_string(m));
                    if (!material.empty() && material.front().find('/') == std::string::npos)
                        KeptOffTables().insert(material.front());
                }
            });
            chose = true;
        };
        for (int frames = 0; bot.ok() && frames < 60 * 120; frames += 8) {
            if (bot.EventShown()) {
                bot.PlayThroughEvent("a page in the town");
                continue;
            }
            const ScreenView v = bot.Look();
            const Target* tap = nullptr;
            const std::string slot = "Button" + std::to_string(choice);
            const Target* wished = !wishTried && !started && v.Named(slot) ? WishedProduct(v) : nullptr;
            if ((tap = v.Named("OkButton"))) {
            } else if ((tap = v.Named("StartButton"))) {
                started = true;
            } else if (const Target* screen = v.Named("TapScreen"); screen && taps < 10) {
                tap = screen;
                ++taps;
            } else if (chose && !started && v.Named(slot)) {
                // The product wants what is not in stock: the next one along, or none; after a
                // letter's wish, the list from its start.
                chose = false;
                if (wishChosen) wishChosen = false;
                else ++choice;
                if (!v.Named("Button" + std::to_string(choice))) tap = v.Named("CloseButton");
            } else if (wished) {
                // What a waiting letter asks for comes first.
                wishTried = wishChosen = true;
                pick(*wished);
            } else if (const Target* item = v.Named(slot); item && !started) {
                pick(*item);
            } else if (const Target* making = v.Named("MakingButton"); making && !started && choice == 1) {
                tap = making;
                opened = true;
            } else if (const Target* shopButton = v.Named(name, 3); shopButton && !opened) {
                tap = shopButton;
                opened = true;
            } else if (opened) {
                if (const Target* close = v.Named("CloseButton")) tap = close;
                else if (v.Named(name, 3)) break;  // back on the map
            }
            if (tap) bot.Tap(*tap);
            bot.Step(8);
            bot.CheckInvariants();
        }
    }
    return bot.ok();
}

namespace {

// The adviser's menu opened, her first page read if she has one.
bool OpenAdvisersMenu(PlayerBot& bot) {
    if (!bot.TapUntil("the adviser's menu", [](const ScreenView& v) { return v.Named("StoreAdviser"); },
                      [&] { return bot.Look().Named("TableUpgradeButton") != nullptr || bot.EventShown(); }, 600, 20))
        return false;
    return !bot.EventShown() || bot.PlayThroughEvent("the adviser's page");
}

// The windows over the store closed one after the other, a notice on the way answered.
bool BackToTheStore(PlayerBot& bot, int maxFrames) {
    return bot.TapUntil("the store again", [&](const ScreenView& v) -> const Target* {
            if (bot.EventShown()) bot.PlayThroughEvent("a page on the way back");
            if (const Target* ok = v.Named("OkButton")) return ok;  // a bonus earned meanwhile
            return v.Named("CloseButton");
        },
        [&] { return bot.Look().Named("StoreAdviser") != nullptr && !bot.Look().Named("CloseButton"); }, maxFrames, 20);
}

// The buy button in the row called `row`.
const Target* BuyIn(const ScreenView& v, std::string_view row) {
    for (const auto& t : v.targets())
        if (t.name == "BuyButton" && t.object->parent() && t.object->parent()->name() == row) return &t;
    return nullptr;
}


// The amount a price label shows ("12,000<size=-4>G</size>"), -1 when it shows none ("-").
int ShownPrice(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c == '<') break;
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits.empty() ? -1 : std::atoi(digits.c_str());
}

// The price a buy row shows, -1 at the top level.
int PriceIn(const Target& buy) {
    engine::GameObject* row = buy.object->parent();
    if (!row) return -1;
    for (const auto& child : row->children())
        if (child->name() == "Price")
            for (auto* label : child->GetComponents<engine::Label>()) return ShownPrice(label->text());
    return -1;
}

} // namespace

bool BuyTableUpgrades(PlayerBot& bot) {
    bot.BeginStep("table upgrades");
    const auto money = [] { return Save::Store().GetMoney().IntValue(); };  // the counter on screen
    if (!OpenAdvisersMenu(bot)) return false;
    if (!bot.TapUntil("the table window", [&](const ScreenView& v) {
            if (bot.EventShown()) bot.PlayThroughEvent("the table window's guide");
            return v.Named("TableUpgradeButton");
        },
                      [&] { return BuyIn(bot.Look(), "TableRow") != nullptr; }, 600, 20))
        return false;
    // More tables first, then more on each, but never spending what the next table needs.
    int saveFor = 0;
    for (const char* row : {"TableRow", "StockRow"}) {
        for (int i = 0; i < 25 && bot.ok(); ++i) {
            if (bot.EventShown()) bot.PlayThroughEvent("the table window's page");
            const ScreenView window = bot.Look();  // the view the button lives in
            const Target* buy = BuyIn(window, row);
            if (!buy) break;
            const int price = PriceIn(*buy);
            const int before = money();
            if (price < 0 || before - price < (row == std::string_view("StockRow") ? saveFor : 0)) {
                if (row == std::string_view("TableRow")) saveFor = std::max(price, 0);
                break;
            }
            bot.Tap(*buy);
            bot.Step(20);
            if (money() == before) break;
        }
    }
    return BackToTheStore(bot, 600);
}

namespace {

// A piece in the interior list: its button, whether its tick shows it owned, and its price.
struct Piece {
    const Target* button;
    bool owned;
    int price;
};

std::vector<Piece> Pieces(const ScreenView& v) {
    std::vector<Piece> out;
    for (const auto& t : v.targets()) {
        if (t.name != "Button" || !t.object->parent() || t.object->parent()->name() != "InteriorButton") continue;
        Piece p{&t, false, -1};
        for (const auto& child : t.object->children()) {
            if (child->name() == "Check") p.owned = child->activeInHierarchy();
            if (child->name() != "PricePlate") continue;
            for (auto* label : child->GetComponentsInChildren<engine::Label>()) p.price = ShownPrice(label->text());
        }
        out.push_back(p);
    }
    return out;
}

} // namespace

bool BuyInteriors(PlayerBot& bot, int keep) {
    bot.BeginStep("interiors");
    const auto money = [] { return Save::Store().GetMoney().IntValue(); };  // the counter on screen
    const auto entry = [](const ScreenView& v) -> const Target* {
        for (const auto& t : v.targets())
            if (t.name == "InteriorButton") return &t;
        return nullptr;
    };
    if (!OpenAdvisersMenu(bot)) return false;
    if (entry(bot.Look())) {
        if (!bot.TapUntil("the interior list", [&](const ScreenView& v) {
                if (bot.EventShown()) bot.PlayThroughEvent("the interior list's guide");
                return entry(v);
            }, [&] { return bot.Look().Named("InteriorTab") != nullptr && !bot.EventShown(); }, 600, 20))
            return false;
        for (int tab = 0; tab < 4 && bot.ok(); ++tab) {
            {
                const ScreenView v = bot.Look();
                std::vector<const Target*> tabs;
                for (const auto& t : v.targets())
                    if (t.name == "InteriorTab") tabs.push_back(&t);
                std::sort(tabs.begin(), tabs.end(), [](auto a, auto b) { return a->screen.x < b->screen.x; });
                if (tab >= static_cast<int>(tabs.size())) break;
                bot.Tap(*tabs[static_cast<size_t>(tab)]);
            }
            bot.Step(20);
            // The cheapest piece not owned yet, while the money above `keep` pays for it.
            for (int bought = 0; bought < 6 && bot.ok(); ++bought) {
                if (bot.EventShown()) bot.PlayThroughEvent("the interior list's page");
                const ScreenView v = bot.Look();
                const Piece* cheapest = nullptr;
                const std::vector<Piece> pieces = Pieces(v);
                for (const Piece& p : pieces)
                    if (!p.owned && p.price > 0 && (!cheapest || p.price < cheapest->price)) cheapest = &p;
                if (!cheapest || money() - cheapest->price < keep) break;
                const int before = money();
                bot.Tap(*cheapest->button);
                bot.Step(30);
                if (!Answer(bot, "the purchase", "ActionButton")) return false;
                bot.Step(20);
                if (money() == before) break;
            }
        }
    }
    return BackToTheStore(bot, 900);
}

} // namespace play::strategy
