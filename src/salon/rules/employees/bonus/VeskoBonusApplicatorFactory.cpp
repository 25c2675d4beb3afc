/*
 * Maps a bonus record's type text to the applicator that carries it out. Records are screened
 * first for an unknown type and then for an empty value table; what remains goes through one
 * switch, where most value bonuses share a single class and differ just in their triple. The
 * applicators made here receive the factory's own runtime model and services, so they all write to
 * the same entry lists and unlock levels. A null result means the record has no applicator.
 */
#include "salon/rules/employees/bonus/VeskoBonusApplicatorFactory.h"

#include "platform/log/Log.h"
#include "salon/rules/employees/bonus/EmployeeUnlockBonusApplicator.h"
#include "salon/rules/employees/bonus/EmployeeUpgradeBonusApplicator.h"
#include "salon/rules/employees/bonus/MainIncomeBonus.h"
#include "salon/rules/employees/bonus/ShampooGeneralBoostBonusApplicator.h"
#include "salon/rules/employees/bonus/eBonusType.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {

VeskoBonusApplicatorFactory::VeskoBonusApplicatorFactory(
    std::shared_ptr<BonusRuntimeModel> bonusModel, std::shared_ptr<IEmployeesSystem> employeesSystem,
    std::shared_ptr<EmployeesBonusService> employeesBonusService)
    : bonusModel_(std::move(bonusModel)),
      employeesSystem_(std::move(employeesSystem)),
      employeesBonusService_(std::move(employeesBonusService)) {}

std::shared_ptr<modules::bonus::Secondary::IBonusApplicator> VeskoBonusApplicatorFactory::Create(
    const modules::bonus::BonusStaticModel& bonusTemplate) {
    using S = eUpgradeSystemType;
    using SS = eUpgradeSubSystemType;
    using R = eUpgradeResourceType;
    const auto type = StringExtensions::ToEnumType<eBonusType>(bonusTemplate.type);
    // Checked before the table, so an unknown type returns without a log line even when its values
    // are empty too.
    if (type == eBonusType::Unknown) return nullptr;
    // The value formulas have nothing to read in an empty table.
    if (bonusTemplate.bonus.empty()) {
        platform::Log::Warning("#Bonus# Bonus " + bonusTemplate.id + " has no values and is skipped");
        return nullptr;
    }
    // Captures by reference, which is fine as the lambda is used only inside this call; the
    // applicator it makes holds its own shared pointers.
    const auto upgrade = [&](S system, SS subSystem, R resource) {
        return std::make_shared<EmployeeUpgradeBonusApplicator>(bonusModel_, employeesBonusService_, system,
                                                                subSystem, resource);
    };
    // There is no default label, so a compiler with switch warnings enabled can point out a new
    // enumerator that has no case.
    switch (type) {
        case eBonusType::EmployeeUnlock:
            // Takes the employees system instead of the bonus service: it stores a level rather
            // than an entry and then refreshes the working employee.
            return std::make_shared<EmployeeUnlockBonusApplicator>(bonusModel_, employeesSystem_);
        case eBonusType::MainMoneyBonus:
            // Money and reputation share one class; the last argument decides which resource its
            // hair and beard entries improve.
            return std::make_shared<MainIncomeBonus>(bonusModel_, employeesBonusService_, employeesSystem_,
                                                     R::Money);
        case eBonusType::MainReputationBonus:
            return std::make_shared<MainIncomeBonus>(bonusModel_, employeesBonusService_, employeesSystem_,
                                                     R::Reputation);
        case eBonusType::ShampooGeneralBoost:
            return std::make_shared<ShampooGeneralBoostBonusApplicator>(bonusModel_, employeesBonusService_);
        // From here on each type stands for exactly one triple. The subsystems are separate
        // addresses, so HairMoneyBasic and HairMoneyGeneral write two entries for the same
        // employee, and neither replaces the other. Two records of the same type for one employee
        // do share an entry, and the one applied last sets its value.
        case eBonusType::HairMoneyGeneral:
            return upgrade(S::Hair, SS::General, R::Money);
        case eBonusType::HairMoneyBasic:
            return upgrade(S::Hair, SS::Basic, R::Money);
        case eBonusType::HairTimeBasic:
            return upgrade(S::Hair, SS::Basic, R::Time);
        case eBonusType::HairReputationBasic:
            return upgrade(S::Hair, SS::Basic, R::Reputation);
        case eBonusType::HairReputationGeneral:
            return upgrade(S::Hair, SS::General, R::Reputation);
        case eBonusType::HairMoneyAdvanced:
            return upgrade(S::Hair, SS::Advanced, R::Money);
        case eBonusType::HairTimeElaborated:
            return upgrade(S::Hair, SS::Elaborated, R::Time);
        case eBonusType::BeardMoneyGeneral:
            return upgrade(S::Beard, SS::General, R::Money);
        case eBonusType::BeardMoneyElaborated:
            return upgrade(S::Beard, SS::Elaborated, R::Money);
        case eBonusType::BeardMoneyAdvanced:
            return upgrade(S::Beard, SS::Advanced, R::Money);
        case eBonusType::BeardReputationGeneral:
            return upgrade(S::Beard, SS::General, R::Reputation);
        case eBonusType::HairTimeGeneral:
            return upgrade(S::Hair, SS::General, R::Time);
        case eBonusType::Unknown:
            break;
    }
    // Reached by Unknown and by a value without a case.
    return nullptr;
}

}  // namespace salon::rules
