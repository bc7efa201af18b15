/*
 * Gives each reward offer its localised text and its waiting time through two parallel switches.
 * Both pass a number that is no offer to one shared function that throws, so a new offer needs a
 * case in each.
 */
#include "data/master/types/RewardBonusCategoryExtension.h"

#include <stdexcept>

#include "foundation/StringExtensions.h"

namespace Korvane::Scripts::MasterData::Types {

namespace {

// Marked noreturn because it always throws, which lets the callers end without a return value. A
// category of 6 gives the message "category: 6 is not a reward bonus".
[[noreturn]] void OutOfRange(RewardBonusCategory category) {
    throw std::out_of_range("category: " + std::to_string(static_cast<int>(category)) + " is not a reward bonus");
}

} // namespace

std::string RewardBonusCategoryExtension::GetText(RewardBonusCategory category) {
    switch (category) {
    case RewardBonusCategory::FeverGaugeUp: return Korvane::StringExtensions::Localized("Reward/FeverGaugeUp");
    case RewardBonusCategory::BonusCustomer: return Korvane::StringExtensions::Localized("Reward/BonusCustomer");
    case RewardBonusCategory::RareDrop: return Korvane::StringExtensions::Localized("Reward/RareDrop");
    case RewardBonusCategory::FirstAttack: return Korvane::StringExtensions::Localized("Reward/FirstAttack");
    case RewardBonusCategory::Energy: return Korvane::StringExtensions::Localized("Reward/Energy");
    }
    // An enum can hold a number outside its members through a cast; such a value matches no case
    // and arrives here.
    OutOfRange(category);
}

engine::TimeSpan RewardBonusCategoryExtension::GetCoolTime(RewardBonusCategory category) {
    switch (category) {
    // Longest wait of the five, two hours; the others run from 10 to 30 minutes.
    case RewardBonusCategory::FeverGaugeUp: return engine::TimeSpan::FromMinutes(120);
    case RewardBonusCategory::BonusCustomer: return engine::TimeSpan::FromMinutes(20);
    case RewardBonusCategory::RareDrop: return engine::TimeSpan::FromMinutes(10);
    case RewardBonusCategory::FirstAttack: return engine::TimeSpan::FromMinutes(20);
    case RewardBonusCategory::Energy: return engine::TimeSpan::FromMinutes(30);
    }
    OutOfRange(category);
}

} // namespace Korvane::Scripts::MasterData::Types
