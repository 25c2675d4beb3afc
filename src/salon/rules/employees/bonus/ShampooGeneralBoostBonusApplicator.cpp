/*
 * Writes one computed value under four Global triples, the double and triple chances for money and
 * for reputation. Apply and Remove walk the same table, so a triple added there is both written
 * and taken back without further changes.
 */
#include "salon/rules/employees/bonus/ShampooGeneralBoostBonusApplicator.h"

#include <array>
#include <tuple>

namespace salon::rules {
namespace {

using Triple = std::tuple<eUpgradeSystemType, eUpgradeSubSystemType, eUpgradeResourceType>;

// In the order they are written.
constexpr std::array<Triple, 4> kShampooTriples{{
    {eUpgradeSystemType::Global, eUpgradeSubSystemType::DoubleChance, eUpgradeResourceType::Money},
    {eUpgradeSystemType::Global, eUpgradeSubSystemType::DoubleChance, eUpgradeResourceType::Reputation},
    {eUpgradeSystemType::Global, eUpgradeSubSystemType::TripleChance, eUpgradeResourceType::Money},
    {eUpgradeSystemType::Global, eUpgradeSubSystemType::TripleChance, eUpgradeResourceType::Reputation},
}};

}  // namespace

void ShampooGeneralBoostBonusApplicator::Apply(const modules::bonus::BonusModel& bonus) {
    const auto* record = Record(bonus);
    // Below the minimum level nothing is written, and entries already in the model are left as
    // they are.
    if (!record || !AppliesAtLevel(bonus, *record)) return;
    // Each of the four entries gets this full value; it is not divided among them.
    const float value = EmployeeValue(*record);
    for (const auto& [system, subSystem, resource] : kShampooTriples)
        AddBonusToRuntime(bonus, system, subSystem, resource, value);
}

void ShampooGeneralBoostBonusApplicator::Remove(const modules::bonus::BonusModel& bonus) {
    for (const auto& [system, subSystem, resource] : kShampooTriples)
        RemoveBonusFromRuntime(bonus, system, subSystem, resource);
}

}  // namespace salon::rules
