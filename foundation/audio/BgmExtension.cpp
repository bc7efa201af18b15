/*
 * Turns a music id into its clip file name by using the enum value as a table index, so the order
 * of Names must follow Bgm.
 */
#include "foundation/audio/BgmExtension.h"

#include <array>

namespace Korvane::Scripts::Scenes::Common::Audio {

namespace {

constexpr std::array<std::string_view, 15> Names = {
    "none",
    "bgm_home.mp3",
    "bgm_title.mp3",
    "bgm_story.mp3",
    "bgm_ending.mp3",
    "bgm_store.mp3",
    "bgm_fever.mp3",
    "bgm_town.mp3",
    "bgm_shop.mp3",
    "bgm_quest.mp3",
    "bgm_battle_1.mp3",
    "bgm_battle_2.mp3",
    "jingle_battle_start.wav",
    "jingle_battle_win.wav",
    "jingle_battle_lose.wav",
};

} // namespace

std::string_view BgmExtension::GetName(Bgm bgm) {
    const auto index = static_cast<int>(bgm);
    // A cast can put any int in a Bgm: 14 is the last entry, while -1 and 15 give an empty name.
    if (index < 0 || index >= static_cast<int>(Names.size())) return {};
    return Names[static_cast<std::size_t>(index)];
}

} // namespace Korvane::Scripts::Scenes::Common::Audio
