/*
 * Numbers the sound effects so that code can name one by id; each value is also the position of
 * its file name in the table of SeExtension.cpp.
 */
#pragma once

namespace Korvane::Scripts::Scenes::Common::Audio {

// Sound-effect ids; None means no sound. SeExtension::GetName gives each one's file.
enum class Se : int {
    None = 0,
    Register = 1,
    PickCoin = 2,
    AddMoney = 3,
    Powa = 4,
    KiraKira = 5,
    KiraKira2 = 6,
    KiraKira3 = 7,
    Text = 8,
    Tab = 9,
    StartAttack = 10,
    SoldierAttack1 = 11,
    SoldierAttack2 = 12,
    SoldierAttack3 = 13,
    Select = 14,
    RankUp = 15,
    PutItem = 16,
    PickItem = 17,
    Pay = 18,
    OpenBox = 19,
    Ok = 20,
    Cancel = 21,
    MonsterCharge = 22,
    MakingSuccess = 23,
    Making1 = 24,
    Making2 = 25,
    Making3 = 26,
    Making4 = 27,
    Guard = 28,
    Error = 29,
    DropItemBox = 30,
    DropItem = 31,
    DefeatMonster = 32,
    Damage = 33,
    CustomerPay = 34,
    // The highest value, one below the table's 36 entries; a further id needs a further entry
    // there.
    BattleFade = 35,
};

} // namespace Korvane::Scripts::Scenes::Common::Audio
