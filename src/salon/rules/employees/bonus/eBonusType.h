/*
 * Lists the kinds of salon bonus and pairs each one with its text name, so that the two forms can
 * be matched. The enum and the table are kept in step by hand: a member added to one still
 * compiles when it is forgotten in the other.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace salon::rules {

// What a salon bonus record does; its applicator is chosen by it. Game data names it by exact member name.
enum class eBonusType {
    // Numbers count up from 0 in order of declaration, so HairTimeGeneral is 16. A member inserted
    // before it would make it 17; adding at the end leaves the existing numbers alone.
    Unknown = 0,
    EmployeeUnlock,
    MainMoneyBonus,
    MainReputationBonus,
    ShampooGeneralBoost,
    HairMoneyGeneral,
    HairMoneyBasic,
    HairTimeBasic,
    HairReputationBasic,
    HairReputationGeneral,
    HairMoneyAdvanced,
    HairTimeElaborated,
    BeardMoneyGeneral,
    BeardMoneyElaborated,
    BeardMoneyAdvanced,
    BeardReputationGeneral,
    HairTimeGeneral,
};
// The unnamed parameter only selects this overload by enum type; its value is not read.
constexpr auto JsonEnumNames(eBonusType) {
    using E = eBonusType;
    return std::to_array<std::pair<E, std::string_view>>(
        {{E::Unknown, "Unknown"},
         {E::EmployeeUnlock, "EmployeeUnlock"},
         {E::MainMoneyBonus, "MainMoneyBonus"},
         {E::MainReputationBonus, "MainReputationBonus"},
         {E::ShampooGeneralBoost, "ShampooGeneralBoost"},
         {E::HairMoneyGeneral, "HairMoneyGeneral"},
         {E::HairMoneyBasic, "HairMoneyBasic"},
         {E::HairTimeBasic, "HairTimeBasic"},
         {E::HairReputationBasic, "HairReputationBasic"},
         {E::HairReputationGeneral, "HairReputationGeneral"},
         {E::HairMoneyAdvanced, "HairMoneyAdvanced"},
         {E::HairTimeElaborated, "HairTimeElaborated"},
         {E::BeardMoneyGeneral, "BeardMoneyGeneral"},
         {E::BeardMoneyElaborated, "BeardMoneyElaborated"},
         {E::BeardMoneyAdvanced, "BeardMoneyAdvanced"},
         {E::BeardReputationGeneral, "BeardReputationGeneral"},
         {E::HairTimeGeneral, "HairTimeGeneral"}});
}

}  // namespace salon::rules
