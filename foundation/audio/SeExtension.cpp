/*
 * Turns a sound id into a file name by using the id's number as an index into a fixed table.
 */
#include "foundation/audio/SeExtension.h"

#include <array>

namespace Korvane::Scripts::Scenes::Common::Audio {

namespace {

// The order has to follow the values of Se: PickCoin is 2, so its file stands third. An entry
// inserted in the middle would shift the sounds after it.
constexpr std::array<std::string_view, 36> Names = {
    "",
    "se_register.wav",
    "se_pick_coin.wav",
    "se_add_money.wav",
    "se_powa.wav",
    "se_kirakira_1.wav",
    "se_kirakira_2.wav",
    "se_kirakira_3.wav",
    "org_se_text.wav",
    "org_se_tab.wav",
    "org_se_start_attack.wav",
    "org_se_soldier_attack_1.wav",
    "org_se_soldier_attack_2.wav",
    "org_se_soldier_attack_3.wav",
    "org_se_select.wav",
    "se_rankup.mp3",
    "org_se_put_item.wav",
    "org_se_pick_item.wav",
    "org_se_pay.wav",
    "org_se_open_box.wav",
    "org_se_ok.wav",
    "org_se_cancel.wav",
    "org_se_monster_charge.wav",
    "org_se_making_success.wav",
    "org_se_making_1.wav",
    "org_se_making_2.wav",
    "org_se_making_3.wav",
    "org_se_making_4.wav",
    "org_se_guard.wav",
    "org_se_error.wav",
    "org_se_drop_item_box.wav",
    "org_se_drop_item.wav",
    "org_se_defeat_monster.wav",
    "org_se_damage.wav",
    "org_se_customer_pay.wav",
    "org_se_battle_fade.wav",
};

} // namespace

std::string_view SeExtension::GetName(Se se) {
    const auto index = static_cast<int>(se);
    // A number cast to Se may lie outside the table; -1 or 36 gives an empty view instead of a
    // read past the array.
    if (index < 0 || index >= static_cast<int>(Names.size())) return {};
    return Names[static_cast<std::size_t>(index)];
}

} // namespace Korvane::Scripts::Scenes::Common::Audio
