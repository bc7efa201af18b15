/*
 * Builds the party, upgrade and result windows, their cells and item icon, and the quest start
 * banner as object trees in code. A builder first lays out its nodes, then adds the controlling
 * component and hands it pointers to the nodes it will work on. Windows and cells are registered
 * as functions under path constants, and a window fetches its cell or icon through the same
 * constant, so both sides must keep using it. The banner is the exception: it is built straight
 * onto a canvas.
 */
#include "collecting/CollectingTemplates.h"

#include <memory>
#include <string>

#include "collecting/CollectingLayout.h"
#include "collecting/party/DungeonPartyConditionDisplayer.h"
#include "collecting/party/PartyMemberList.h"
#include "collecting/party/PartyMemberListCell.h"
#include "collecting/party/PartyMemberSelectWindow.h"
#include "collecting/result/CollectingResultWindow.h"
#include "collecting/upgrade/PartyMemberUpgradeList.h"
#include "collecting/upgrade/PartyMemberUpgradeListCell.h"
#include "collecting/upgrade/PartyMemberUpgradeWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/ListScroller.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/AddressableManager.h"
#include "foundation/ShellLayout.h"
#include "foundation/SpriteManager.h"
#include "foundation/effects/NewMark.h"

namespace Korvane::Scripts::Scenes::Collecting {

namespace {

using Common::ShellLayout;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using PartySelect::PartyMemberParameterDisplayer;

constexpr engine::Color Cream = ShellLayout::Cream;
constexpr engine::Color Ink = ShellLayout::Ink;
// Alpha 0.82 lets about a fifth of the cell shine through, so a covered soldier can still be made
// out.
constexpr engine::Color Cover{0.25f, 0.2f, 0.16f, 0.82f};

// For fixed words: the key goes to ShellLayout::Term. Most callers drop the returned label because
// nothing changes it later; the result headlines and the banner keep it.
engine::Label* Caption(engine::Transform* parent, const char* name, Vector2 at, Vector2 size, std::string_view key,
                       float fontSize, engine::Color color = Ink) {
    return ShellLayout::Term(ShellLayout::Node(parent, name, at, size), key, fontSize, color);
}

// For changing figures and texts: the label starts empty, and the component that receives the
// pointer has to fill it.
engine::Label* Value(engine::Transform* parent, const char* name, Vector2 at, Vector2 size, float fontSize,
                     engine::Color color = Ink) {
    return ShellLayout::Text(ShellLayout::Node(parent, name, at, size), "", fontSize, color);
}

// A vertical list of cells over a scroller, masked to its rectangle.
Store::ScrollerController* MakeList(engine::Transform* parent, Vector2 at, Vector2 size) {
    RectTransform* view = ShellLayout::Node(parent, "List", at, size);
    ShellLayout::Picture(view, "ui_plate", true);
    view->gameObject()->AddComponent<engine::Mask>();
    // The content hangs from the top edge of the view. Anchors from 0 to 1 with a width of 0 make
    // it exactly as wide as the view, and the pivot at the top centre makes added height grow
    // downwards, so the first cell stays at the top.
    RectTransform* content = ShellLayout::Node(view->transform(), "Content", {0, 0}, {0, 0});
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    auto* scrollRect = view->gameObject()->AddComponent<engine::ScrollRect>();
    scrollRect->SetContent(content);
    auto* scroller = view->gameObject()->AddComponent<engine::ListScroller>();
    scroller->SetPaddingTop(6);
    scroller->SetSpacing(6);
    // Mask, scroll rect, scroller and controller share one object. Callers use the returned
    // controller to reach that object and add their own list component to it.
    auto* controller = view->gameObject()->AddComponent<Store::ScrollerController>();
    controller->SetScroller(scroller);
    return controller;
}

// The root has no parent yet and belongs to the caller through the unique_ptr; the raw pointers
// taken while building stay valid when that ownership is passed on.
std::unique_ptr<GameObject> MakeCellRoot(const char* name, float height) {
    auto root = GameObject::CreateDetached(name);
    auto* rt = root->AddComponent<RectTransform>();
    rt->SetAnchorMin({0, 0.5f});
    rt->SetAnchorMax({1, 0.5f});
    // With the anchors at both sides the width is relative: parent width minus 16. In a list 640
    // wide the cell becomes 624, which leaves 8 on each side. The height is absolute, since both
    // vertical anchors are 0.5.
    rt->SetSizeDelta({-16, height});
    auto* plate = root->AddComponent<engine::Image>();
    plate->SetSprite(Utility::SpriteManager::GetAtlasSprite("ui_window_frame"));
    // Slicing keeps the corners of the frame in shape while the cell stretches to the width of its
    // list.
    plate->SetType(engine::Image::Type::Sliced);
    // The plate takes no pointer hits, so a press on it is left to what lies behind.
    plate->SetRaycastTarget(false);
    return root;
}

// Name, level, HP and attack of a soldier in a cell, left of its buttons.
PartyMemberParameterDisplayer* MakeParameters(GameObject* cell, PartyMemberParameterDisplayer::Parts parts) {
    // The caller presets only the labels its own cell has, such as cost or levelUpCost, and passes
    // the struct by value. Name, level, HP and attack are filled in here and would replace preset
    // ones; labels nobody sets keep their default.
    engine::Transform* t = cell->transform();
    parts.name = Value(t, "Name", {-60, 34}, {340, 40}, 24);
    parts.level = Value(t, "Level", {-175, -16}, {90, 34}, 24);
    Caption(t, "HpCaption", {-104, -16}, {52, 34}, "PartyWindow/Hp", 22);
    parts.hp = Value(t, "Hp", {-50, -16}, {70, 34}, 24);
    Caption(t, "AttackCaption", {10, -16}, {60, 34}, "PartyWindow/Attack", 22);
    parts.attack = Value(t, "Attack", {64, -16}, {60, 34}, 24);
    auto* displayer = cell->AddComponent<PartyMemberParameterDisplayer>();
    displayer->SetParts(parts);
    return displayer;
}

// The normal content comes first and the cover last, because later siblings are drawn over earlier
// ones.
std::unique_ptr<GameObject> BuildPartyCell() {
    auto root = MakeCellRoot("PartyMemberListCell", CollectingTemplates::PartyCellHeight);
    engine::Transform* t = root->transform();
    Common::ImageCharacter* character = CollectingLayout::Character(t, "Character", {-250, 4}, 104);
    Caption(t, "CostCaption", {-150, -50}, {100, 30}, "PartyWindow/Cost", 20);
    engine::Label* cost = Value(t, "Cost", {-46, -50}, {130, 30}, 22);
    PartyMemberParameterDisplayer* parameters = MakeParameters(root.get(), {.cost = cost});
    UI::CustomButton* minus = ShellLayout::Button(t, "MinusButton", {168, -6}, {84, 84}, "ui_minus", "", 20);
    UI::CustomButton* plus = ShellLayout::Button(t, "PlusButton", {262, -6}, {84, 84}, "ui_plus", "", 20);

    RectTransform* disabled = ShellLayout::Stretch(t, "DisabledNode");
    ShellLayout::Picture(disabled, "ui_dim")->SetColor(Cover);
    // Same place and size as the character above, so that the dark shape lies exactly over it.
    RectTransform* disabledPicture = ShellLayout::Node(disabled->transform(), "DisabledCharacter", {-250, 4}, {104, 104});
    engine::Image* disabledCharacter = ShellLayout::Picture(disabledPicture, "chara_31_down_1");
    disabledCharacter->SetPreserveAspect(true);
    // The tint is multiplied with the sprite, so black leaves only the outline of the soldier,
    // here at 60 percent opacity.
    disabledCharacter->SetColor({0, 0, 0, 0.6f});
    engine::Label* requiredRank = Value(disabled->transform(), "RequiredRank", {50, 0}, {420, 60}, 30, Cream);

    auto* cell = root->AddComponent<PartyMemberListCell>();
    // The values are matched by position, and plus comes before minus although minus is built
    // first. Both have the same type, so a swap would compile and exchange the two buttons.
    cell->SetParts({plus, minus, cost, character, parameters, disabled->gameObject(), disabledCharacter, requiredRank});
    return root;
}

// Gives back up to three things: the tick image as the result, the button through its out
// parameter, and the new mark only if the caller passes a place for it. Without that place no mark
// is built.
engine::Image* Toggle(engine::Transform* parent, const char* name, Vector2 at, std::string_view key, UI::CustomButton** button,
                      GameObject** newMark = nullptr) {
    *button = ShellLayout::Button(parent, name, at, {300, 72}, "ui_button_secondary", key, 24);
    engine::Image* tick = CollectingLayout::TickBox((*button)->transform(), {-112, 0}, 46);
    // The tick box, 46 wide at -112, covers -135 to -89 of a button that runs from -150 to 150.
    // The first child, taken to be the label, moves 26 to the right to make room.
    if (auto* label = (*button)->transform()->GetChild(0)) label->SetLocalPosition({26, 2, 0});
    if (newMark) {
        // The mark spans 94 to 166 across and 10 to 50 upwards, so it juts out over the top right
        // corner of the 300 by 72 button. It takes no pointer hits, so that a press on the corner
        // still reaches the button.
        RectTransform* mark = ShellLayout::Node((*button)->transform(), "NewMark", {130, 30}, {72, 40});
        ShellLayout::Picture(mark, "ui_new_mark")->SetRaycastTarget(false);
        mark->gameObject()->AddComponent<Common::NewMark>();
        *newMark = mark->gameObject();
    }
    return tick;
}

// The root collects the party state and the window component, while the visible nodes hang under
// the panel. Nodes are placed in the panel's own coordinates, with positive y upwards.
std::unique_ptr<GameObject> BuildPartyWindow() {
    CollectingLayout::Window w = CollectingLayout::MakeWindow("PartyMemberSelectWindow", {690, 1220});
    engine::Transform* panel = w.panel->transform();
    // Created before everything else because the formation display, the member list and the window
    // are all given this same object; separate ones would drift apart.
    auto* party = w.root->AddComponent<PartySelect::SelectedDungeonParty>();

    UI::CustomButton* close = ShellLayout::Button(panel, "CloseButton", {300, 565}, {76, 76}, "ui_button_close", "", 20);

    // The boss of the dungeon on its backdrop.
    RectTransform* bossNode = ShellLayout::Node(panel, "BossCondition", {0, 400}, {640, 280});
    engine::Image* bg = ShellLayout::Picture(bossNode, "ui_plate");
    bg->SetRaycastTarget(false);
    RectTransform* bossPicture = ShellLayout::Node(bossNode->transform(), "Boss", {-150, 0}, {240, 240});
    // The scale brings the 240 square down to 144 on the screen. The challenge mark hangs under
    // the backdrop, not under the picture, and so keeps its full size.
    bossPicture->transform()->SetLocalScale({0.6f, 0.6f, 1});
    engine::Image* boss = ShellLayout::Picture(bossPicture, "monster_5_idle_1");
    boss->SetRaycastTarget(false);
    RectTransform* challengeMark = ShellLayout::Node(bossNode->transform(), "ChallengeMark", {-150, 110}, {240, 44});
    ShellLayout::Picture(challengeMark, "ui_plate", true)->SetRaycastTarget(false);
    Caption(challengeMark->transform(), "Label", {0, 0}, {230, 40}, "PartyWindow/Challenge", 22, CollectingLayout::Red);
    RectTransform* bossStats = ShellLayout::Node(bossNode->transform(), "Stats", {150, 0}, {280, 170});
    ShellLayout::Picture(bossStats, "ui_plate", true)->SetRaycastTarget(false);
    Caption(bossStats->transform(), "Heading", {0, 56}, {260, 40}, "PartyWindow/Boss", 26, Cream);
    Caption(bossStats->transform(), "HpCaption", {-70, 6}, {100, 40}, "PartyWindow/Hp", 26, Cream);
    engine::Label* bossHp = Value(bossStats->transform(), "Hp", {50, 6}, {150, 40}, 30, Cream);
    Caption(bossStats->transform(), "AttackCaption", {-70, -46}, {100, 40}, "PartyWindow/Attack", 26, Cream);
    engine::Label* bossAttack = Value(bossStats->transform(), "Attack", {50, -46}, {150, 40}, 30, Cream);
    auto* bossDisplayer = bossNode->gameObject()->AddComponent<PartySelect::DungeonBossConditionDisplayer>();
    // The effect sits on the boss picture itself but is still told which image to work on; the
    // displayer then gets both the image and the effect.
    auto* outline = bossPicture->gameObject()->AddComponent<Dungeon::ChallengeBossImageEffectPlayer>();
    outline->SetImage(boss);
    bossDisplayer->SetParts(bg, boss, bossHp, bossAttack, challengeMark->gameObject(), outline);

    // The party walking in its formation, and its totals.
    RectTransform* partyNode = ShellLayout::Node(panel, "PartyCondition", {0, 160}, {640, 190});
    ShellLayout::Picture(partyNode, "ui_plate", true)->SetRaycastTarget(false);
    std::vector<engine::Transform*> formations;
    // One node is prepared for each party size, all at the same spot, so they would overlap if
    // shown together. The list handed to the displayer keeps the order of FormationPlaces.
    for (int places : CollectingTemplates::FormationPlaces) {
        RectTransform* formation = ShellLayout::Node(partyNode->transform(), "Formation_" + std::to_string(places),
                                                     {-140, 0}, {340, 180});
        // The integer division i / 3 gives the column, and the shift centres each formation on x =
        // 10. Three places: one column at 10. Six: columns at 60 and -40. Other sizes are not
        // shifted; nine places give 110, 10 and -90.
        for (int i = 0; i < places; ++i) {
            // Columns of three from the right, as the battle lines them up.
            const float x = 110.0f - 100.0f * static_cast<float>(i / 3) - (places == 3 ? 100.0f : (places == 6 ? 50.0f : 0.0f));
            // The remainder gives the row, at 55, 0 or -55. Place_5 has i = 4, so it stands in the
            // second column at y = 0. Characters of size 72 in rows 55 apart overlap by 17, with
            // the lower one drawn in front.
            const float y = 55.0f - 55.0f * static_cast<float>(i % 3);
            CollectingLayout::Character(formation->transform(), "Place_" + std::to_string(i + 1), {x, y}, 72);
        }
        formations.push_back(formation->transform());
    }
    RectTransform* totals = ShellLayout::Node(partyNode->transform(), "Totals", {180, 0}, {260, 170});
    Caption(totals->transform(), "HpCaption", {-70, 50}, {100, 40}, "PartyWindow/Hp", 24, Cream);
    engine::Label* hp = Value(totals->transform(), "Hp", {50, 50}, {140, 40}, 28, Cream);
    Caption(totals->transform(), "AttackCaption", {-70, 2}, {100, 40}, "PartyWindow/Attack", 24, Cream);
    engine::Label* attack = Value(totals->transform(), "Attack", {50, 2}, {140, 40}, 28, Cream);
    Caption(totals->transform(), "MembersCaption", {-70, -46}, {100, 40}, "PartyWindow/Members", 24, Cream);
    engine::Label* capacity = Value(totals->transform(), "Members", {50, -46}, {140, 40}, 28, Cream);
    partyNode->gameObject()->AddComponent<PartySelect::DungeonPartyConditionDisplayer>()->SetParts(party, formations, hp, attack,
                                                                                                   capacity);

    // Keep party and challenge mode.
    UI::CustomButton* keepButton = nullptr;
    engine::Image* keepTick = Toggle(panel, "SavePartyButton", {-160, 20}, "PartyWindow/KeepParty", &keepButton);
    auto* keep = keepButton->gameObject()->AddComponent<Dungeon::SavePartyButton>();
    keep->SetParts(keepButton, keepTick);
    // Both pointers are written by Toggle, so they may be used only after that call. The
    // keep-party toggle above passes no place for a mark and gets none.
    UI::CustomButton* challengeButton = nullptr;
    GameObject* challengeNew = nullptr;
    engine::Image* challengeTick =
        Toggle(panel, "ChallengeModeButton", {160, 20}, "PartyWindow/Challenge", &challengeButton, &challengeNew);
    auto* challenge = challengeButton->gameObject()->AddComponent<Dungeon::ChallengeModeButton>();
    challenge->SetParts(challengeButton, challengeTick, challengeNew);

    Store::ScrollerController* scroller = MakeList(panel, {0, -270}, {640, 500});
    // The cell is fetched by the constant it is registered under. The list receives it as a
    // pointer to const: a pattern to make cells from, not one to change.
    const auto* cellPrefab = Utility::AddressableManager::LoadPrefab<PartyMemberListCell>(CollectingTemplates::PartyCellPath);
    scroller->gameObject()->AddComponent<Store::PartyMemberList>()->SetParts(scroller, party, cellPrefab);

    // Caption and amount are siblings of this plate, not children, so the plate has to be created
    // before them or it would be drawn over the text. It reaches from -325 to -5 and so holds
    // both.
    RectTransform* costPlate = ShellLayout::Node(panel, "CostPlate", {-165, -560}, {320, 76});
    ShellLayout::Picture(costPlate, "ui_plate", true)->SetRaycastTarget(false);
    Caption(panel, "CostCaption", {-250, -560}, {130, 50}, "PartyWindow/Cost", 28, Cream);
    engine::Label* cost = Value(panel, "Cost", {-110, -560}, {170, 56}, 36);
    UI::CustomButton* decide = ShellLayout::Button(panel, "DecideButton", {170, -560}, {280, 96}, "ui_button_primary",
                                                   "PartyWindow/Decide", 34);

    auto* window = w.root->AddComponent<Store::PartyMemberSelectWindow>();
    // Matched by position with the fields of Parts; close and decide share a type, so the compiler
    // would not notice them exchanged.
    window->SetParts({close, decide, cost, party, bossDisplayer, keep, challenge});
    // The move has to be written out: root is a member of a local struct, not a local itself, so
    // return would try to copy the unique_ptr, which is not allowed.
    return std::move(w.root);
}

// Follows the party cell, with a price and one button in place of plus and minus, and without a
// cover for disabled soldiers.
std::unique_ptr<GameObject> BuildUpgradeCell() {
    auto root = MakeCellRoot("PartyMemberUpgradeListCell", CollectingTemplates::UpgradeCellHeight);
    engine::Transform* t = root->transform();
    Common::ImageCharacter* character = CollectingLayout::Character(t, "Character", {-250, 4}, 110);
    Caption(t, "CostCaption", {-150, -58}, {100, 30}, "PartyWindow/Cost", 20);
    engine::Label* cost = Value(t, "Cost", {-46, -58}, {130, 30}, 22);
    Caption(t, "PriceCaption", {210, 46}, {200, 30}, "PartyMemberUpgradeWindow/Price", 20);
    engine::Label* price = Value(t, "LevelUpCost", {210, 16}, {200, 34}, 26);
    // Cost and price both go to the parameter displayer. The cell itself is given only the button,
    // the character and the displayer, whereas the party cell also receives its cost label
    // directly.
    PartyMemberParameterDisplayer* parameters = MakeParameters(root.get(), {.cost = cost, .levelUpCost = price});
    UI::CustomButton* levelUp = ShellLayout::Button(t, "LevelUpButton", {210, -34}, {190, 72}, "ui_button_primary",
                                                    "PartyMemberUpgradeWindow/Action", 26);
    auto* cell = root->AddComponent<PartyMemberUpgradeListCell>();
    cell->SetParts(levelUp, character, parameters);
    return root;
}

std::unique_ptr<GameObject> BuildUpgradeWindow() {
    CollectingLayout::Window w = CollectingLayout::MakeWindow("PartyMemberUpgradeWindow", {680, 1040}, {0, 40});
    engine::Transform* panel = w.panel->transform();
    Caption(panel, "Title", {0, 462}, {520, 60}, "PartyMemberUpgradeWindow/Title", 36);
    UI::CustomButton* close = ShellLayout::Button(panel, "CloseButton", {295, 470}, {76, 76}, "ui_button_close", "", 20);
    // Centred at -40 with a height of 900, the list runs from 410 down to -490. That leaves 22
    // below the title, which ends at 432, and 30 above the panel's lower edge at -520.
    Store::ScrollerController* scroller = MakeList(panel, {0, -40}, {640, 900});
    const auto* cellPrefab =
        Utility::AddressableManager::LoadPrefab<PartyMemberUpgradeListCell>(CollectingTemplates::UpgradeCellPath);
    scroller->gameObject()->AddComponent<Store::PartyMemberUpgradeList>()->SetParts(scroller, cellPrefab);
    // The window needs only the button; the cells are the business of the list component, which
    // has the scroller and the prefab.
    w.root->AddComponent<Store::PartyMemberUpgradeWindow>()->SetCloseButton(close);
    return std::move(w.root);
}

// Slot, picture, amount and rarity form the part that can be pressed; the name stands below it,
// directly under the root.
std::unique_ptr<GameObject> BuildResultIcon() {
    auto root = GameObject::CreateDetached("CollectedItemIcon");
    root->AddComponent<RectTransform>()->SetSizeDelta({140, 150});
    engine::Transform* t = root->transform();
    RectTransform* slot = ShellLayout::Node(t, "Slot", {0, 18}, {96, 96});
    engine::Image* plate = ShellLayout::Picture(slot, "map_item_slot", true);
    auto* button = slot->gameObject()->AddComponent<UI::CustomButton>();
    // The slot plate serves as the button's image. The item picture on top ignores the pointer so
    // that a tap on it reaches the plate.
    button->SetImage(plate);
    engine::Image* icon = ShellLayout::Picture(ShellLayout::Node(slot->transform(), "Icon", {0, 0}, {80, 80}), "item_1");
    icon->SetPreserveAspect(true);
    icon->SetRaycastTarget(false);
    engine::Label* amount = Value(slot->transform(), "Amount", {26, -32}, {70, 30}, 24);
    engine::Label* rarity = Value(slot->transform(), "Rarity", {0, 40}, {96, 26}, 18, CollectingLayout::Red);
    engine::Label* name = Value(t, "Name", {0, -52}, {138, 44}, 18, Cream);
    auto* itemIcon = root->AddComponent<_02_Collecting::Result::CollectedItemIcon>();
    // Name, amount and rarity are all labels and matched by position, in a different order from
    // the one they are built in, so check the fields of Parts before moving them.
    itemIcon->SetParts({button, icon, name, amount, rarity});
    return root;
}

std::unique_ptr<GameObject> BuildResultWindow() {
    CollectingLayout::Window w = CollectingLayout::MakeWindow("CollectingResultWindow", {680, 1060}, {0, 40});
    engine::Transform* panel = w.panel->transform();
    // Both headlines are always built, at the same height, and would cover each other if both were
    // visible. The window receives the two and so can choose by the result.
    engine::Label* success =
        Caption(panel, "SuccessLabel", {-40, 450}, {560, 90}, "CollectingResultWindow/Success", 54, CollectingLayout::Gold);
    engine::Label* failure =
        Caption(panel, "FailureLabel", {0, 450}, {560, 90}, "CollectingResultWindow/Failure", 54, CollectingLayout::Red);

    RectTransform* soldierNode = ShellLayout::Node(panel, "ResultSoldier", {0, 270}, {640, 200});
    Common::ImageCharacter* soldier = CollectingLayout::Character(soldierNode->transform(), "Character", {-230, 0}, 150);
    RectTransform* balloon = ShellLayout::Node(soldierNode->transform(), "Balloon", {80, 0}, {440, 180});
    ShellLayout::Picture(balloon, "ui_balloon", true)->SetRaycastTarget(false);
    engine::Label* line = Value(balloon->transform(), "Message", {14, 0}, {380, 150}, 26);
    // The soldier and the line in the balloon get a component of their own, and the window talks
    // to that component instead of to the two nodes.
    auto* resultSoldier = soldierNode->gameObject()->AddComponent<_02_Collecting::Result::CollectingResultSoldier>();
    resultSoldier->SetParts(soldier, line);

    Caption(panel, "ItemNumberCaption", {-60, 130}, {360, 50}, "CollectingResultWindow/ItemNumber", 30);
    engine::Label* count = Value(panel, "ItemNumber", {170, 130}, {120, 50}, 36);
    RectTransform* items = ShellLayout::Node(panel, "Items", {0, -150}, {620, 480});
    ShellLayout::Picture(items, "ui_plate", true)->SetRaycastTarget(false);
    // An empty node inside the plate with a margin of 10 on each side. The window gets its
    // transform as the parent for the icons, so nothing else should be put under it.
    RectTransform* grid = ShellLayout::Node(items->transform(), "Grid", {0, 0}, {600, 460});

    UI::CustomButton* back = ShellLayout::Button(panel, "ReturnButton", {-160, -460}, {280, 100}, "ui_button_secondary",
                                                 "CollectingResultWindow/Return", 32);
    UI::CustomButton* restart = ShellLayout::Button(panel, "RestartButton", {160, -460}, {280, 100}, "ui_button_primary",
                                                    "CollectingResultWindow/Restart", 32);
    const auto* icon = Utility::AddressableManager::LoadPrefab<_02_Collecting::Result::CollectedItemIcon>(
        CollectingTemplates::ResultIconPath);
    auto* window = w.root->AddComponent<_02_Collecting::Result::CollectingResultWindow>();
    // Success comes before failure and back before restart. Each pair has one type, so exchanging
    // the two would compile and turn the meaning around.
    window->SetParts({resultSoldier, success, failure, count, back, restart, grid->transform(), icon});
    // Four columns of 148 take 592 of the grid's 600, and three rows of 150 take 450 of its 460.
    // An icon is 140 by 150, so columns are 8 apart and rows touch. Change these numbers together
    // with the icon size.
    window->SetIconGrid(4, {148, 150});
    return std::move(w.root);
}

} // namespace

// Adds the banner to the given canvas at once and returns a plain pointer to its component; the
// caller does not become the owner, unlike with the builders above.
Store::QuestStartEffect* CollectingTemplates::BuildQuestStartEffect(engine::Transform* canvas) {
    RectTransform* root = ShellLayout::Stretch(canvas, "QuestStartEffect");
    engine::Image* background = ShellLayout::Picture(ShellLayout::Stretch(root->transform(), "Background"), "ui_dim");
    // Alpha 0 makes the dimming invisible at first; the effect is given this image and so can fade
    // it.
    background->SetColor({0, 0, 0, 0});
    // The strip stands still behind the sliding words.
    RectTransform* strip = ShellLayout::Node(background->transform(), "Strip", {0, 120}, {720, 150});
    ShellLayout::Picture(strip, "quest_banner_strip", true)->SetRaycastTarget(false);
    // Hung under the root after the background, and not into the strip, so the words are drawn
    // over the strip and can move without it. Both start at the same place.
    engine::Label* label = Caption(root->transform(), "StartLabel", {0, 120}, {680, 120}, "QuestStart/Banner", 64, Cream);
    auto* effect = root->gameObject()->AddComponent<Store::QuestStartEffect>();
    effect->SetParts(label, background);
    return effect;
}

// Hands over function pointers and builds nothing itself. The builders are local to this source
// file, so this is the only way to them from outside; a new window or cell needs its own line
// here, under the constant its users load.
void CollectingTemplates::Register() {
    engine::TemplateRegistry::RegisterGlobal(PartyCellPath, &BuildPartyCell);
    engine::TemplateRegistry::RegisterGlobal(UpgradeCellPath, &BuildUpgradeCell);
    engine::TemplateRegistry::RegisterGlobal(ResultIconPath, &BuildResultIcon);
    engine::TemplateRegistry::RegisterGlobal(Store::PartyMemberSelectWindow::AssetPath, &BuildPartyWindow);
    engine::TemplateRegistry::RegisterGlobal(Store::PartyMemberUpgradeWindow::AssetPath, &BuildUpgradeWindow);
    engine::TemplateRegistry::RegisterGlobal(_02_Collecting::Result::CollectingResultWindow::AssetPath, &BuildResultWindow);
}

} // namespace Korvane::Scripts::Scenes::Collecting
