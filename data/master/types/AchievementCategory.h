/*
 * Numbers the achievement conditions 0 to 33 without gaps and pairs each number with its name in a
 * compile-time table. The generic helpers in EnumMembers.h read that table: ParseEnumMember turns
 * text into a member, IsEnumMember checks a number cast to the type, and EnumMemberName gives the
 * name back. The enumeration and the table are kept in step by hand, so a new condition has to be
 * added to both.
 */
#pragma once

#include <array>

#include "data/master/types/EnumMembers.h"

namespace Korvane::Scripts::MasterData::Types {

// The condition an achievement measures; None stands for any category in a check.
enum class AchievementCategory : int {
    // None is listed in the table too, so "None" and "0" both parse to it and IsEnumMember accepts
    // it; an unknown text gives an empty optional instead.
    None = 0,
    StoreRank = 1,
    QuestCount = 2,
    MonsterDefeat = 3,
    DungeonClear = 4,
    DungeonItemAll = 5,
    ItemBonusAll = 6,
    ItemGetCount = 7,
    SoldierCount = 8,
    SoldierLevel = 9,
    // The 9 belongs to the name, not the number: the text "9" parses to SoldierLevel, while this
    // member answers to "SameSoldier9" or "10".
    SameSoldier9 = 10,
    MakingCount = 11,
    ShopFriendshipMax = 12,
    ShopRecipeAll = 13,
    EnergyMax = 14,
    EnergyZero = 15,
    MakingSpeed = 16,
    TableCategory = 17,
    CategorySellCount = 18,
    Letter = 19,
    LetterAll = 20,
    TotalSales = 21,
    BonusCharacterSellCount = 22,
    TableMax = 23,
    WallPaperAll = 24,
    FloorAll = 25,
    MatAll = 26,
    FurnitureAll = 27,
    FeverCount = 28,
    ItemSellCount = 29,
    AllComplete = 30,
    ItemUpgradeAll = 31,
    ChallengeModeClear = 32,
    // Highest number in use: "33" parses to this member, while "34" matches no entry and gives an
    // empty optional.
    NewGamePlusCount = 33,
};

// EnumMembers has no general definition, so the helpers compile for this enumeration only because
// of this specialisation.
template <>
struct EnumMembers<AchievementCategory> {
    // The array's size is deduced from its 34 entries, so adding one needs no count. A member left
    // out would still compile, but neither its name nor its number would parse, and EnumMemberName
    // would return an empty view for it.
    static constexpr std::array Members = {
        EnumMember<AchievementCategory>{"None", AchievementCategory::None},
        EnumMember<AchievementCategory>{"StoreRank", AchievementCategory::StoreRank},
        EnumMember<AchievementCategory>{"QuestCount", AchievementCategory::QuestCount},
        EnumMember<AchievementCategory>{"MonsterDefeat", AchievementCategory::MonsterDefeat},
        EnumMember<AchievementCategory>{"DungeonClear", AchievementCategory::DungeonClear},
        EnumMember<AchievementCategory>{"DungeonItemAll", AchievementCategory::DungeonItemAll},
        EnumMember<AchievementCategory>{"ItemBonusAll", AchievementCategory::ItemBonusAll},
        EnumMember<AchievementCategory>{"ItemGetCount", AchievementCategory::ItemGetCount},
        EnumMember<AchievementCategory>{"SoldierCount", AchievementCategory::SoldierCount},
        EnumMember<AchievementCategory>{"SoldierLevel", AchievementCategory::SoldierLevel},
        EnumMember<AchievementCategory>{"SameSoldier9", AchievementCategory::SameSoldier9},
        EnumMember<AchievementCategory>{"MakingCount", AchievementCategory::MakingCount},
        EnumMember<AchievementCategory>{"ShopFriendshipMax", AchievementCategory::ShopFriendshipMax},
        EnumMember<AchievementCategory>{"ShopRecipeAll", AchievementCategory::ShopRecipeAll},
        EnumMember<AchievementCategory>{"EnergyMax", AchievementCategory::EnergyMax},
        EnumMember<AchievementCategory>{"EnergyZero", AchievementCategory::EnergyZero},
        EnumMember<AchievementCategory>{"MakingSpeed", AchievementCategory::MakingSpeed},
        EnumMember<AchievementCategory>{"TableCategory", AchievementCategory::TableCategory},
        EnumMember<AchievementCategory>{"CategorySellCount", AchievementCategory::CategorySellCount},
        EnumMember<AchievementCategory>{"Letter", AchievementCategory::Letter},
        EnumMember<AchievementCategory>{"LetterAll", AchievementCategory::LetterAll},
        EnumMember<AchievementCategory>{"TotalSales", AchievementCategory::TotalSales},
        EnumMember<AchievementCategory>{"BonusCharacterSellCount", AchievementCategory::BonusCharacterSellCount},
        EnumMember<AchievementCategory>{"TableMax", AchievementCategory::TableMax},
        EnumMember<AchievementCategory>{"WallPaperAll", AchievementCategory::WallPaperAll},
        EnumMember<AchievementCategory>{"FloorAll", AchievementCategory::FloorAll},
        EnumMember<AchievementCategory>{"MatAll", AchievementCategory::MatAll},
        EnumMember<AchievementCategory>{"FurnitureAll", AchievementCategory::FurnitureAll},
        EnumMember<AchievementCategory>{"FeverCount", AchievementCategory::FeverCount},
        EnumMember<AchievementCategory>{"ItemSellCount", AchievementCategory::ItemSellCount},
        EnumMember<AchievementCategory>{"AllComplete", AchievementCategory::AllComplete},
        EnumMember<AchievementCategory>{"ItemUpgradeAll", AchievementCategory::ItemUpgradeAll},
        EnumMember<AchievementCategory>{"ChallengeModeClear", AchievementCategory::ChallengeModeClear},
        EnumMember<AchievementCategory>{"NewGamePlusCount", AchievementCategory::NewGamePlusCount},
    };
};

} // namespace Korvane::Scripts::MasterData::Types
