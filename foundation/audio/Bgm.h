#pragma once

namespace Korvane::Scripts::Scenes::Common::Audio {

// Music ids; BgmExtension::GetName gives each one's file.
enum class Bgm : int {
    None = 0,
    Home = 1,
    Title = 2,
    Story = 3,
    Ending = 4,
    Store = 5,
    Fever = 6,
    Town = 7,
    Shop = 8,
    Quest = 9,
    Battle1 = 10,
    Battle2 = 11,
    JingleBattleStart = 12,
    JingleBattleWin = 13,
    JingleBattleLose = 14,
};

} // namespace Korvane::Scripts::Scenes::Common::Audio
