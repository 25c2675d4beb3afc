/*
 * Wraps one shared combat log record behind the read-only questions of the entry interface. The
 * getters read the record at the moment of the call and return copies, so replacing the record
 * through AssociateWith changes the answers of an entry that others already hold. They dereference
 * the record without a check, which makes a non-null record the rule the class depends on.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework_extras/systems/ICombatLogEntry.h"

namespace framework_extras::systems {

// Reads its record; a new entry holds an empty record until one is associated.
class CombatLogEntry : public ICombatLogEntry {
  public:
    // Starts as a default record, so the getters work before any association; until then the id is
    // empty and the numbers are 0. The field is public, so code that assigns it directly must keep
    // it non-null too.
    std::shared_ptr<CombatLogEntryDynamicModel> Data = std::make_shared<CombatLogEntryDynamicModel>();

    [[nodiscard]] std::string Id() const override { return Data->id; }
    // Writes into the record itself, so whoever shares that record sees the new id as well.
    void SetId(std::string id) override { Data->id = std::move(id); }
    [[nodiscard]] int Time() const override { return Data->time; }
    [[nodiscard]] std::string OpponentId() const override { return Data->opponentId; }
    [[nodiscard]] std::string OpponentNick() const override { return Data->opponentNick; }
    [[nodiscard]] int OpponentElo() const override { return Data->opponentElo; }
    [[nodiscard]] int OpponentLevel() const override { return Data->opponentLevel; }
    [[nodiscard]] std::string OpponentClanId() const override { return Data->opponentClanId; }
    [[nodiscard]] std::string OpponentClanName() const override { return Data->opponentClanName; }
    [[nodiscard]] std::vector<std::string> OpponentClanVisualElements() const override;
    [[nodiscard]] std::string Context() const override { return Data->context; }
    [[nodiscard]] bool IsVictory() const override { return Data->isVictory; }
    // Derived as the opposite of victory, so there is no third outcome: a default record already
    // counts as a defeat and, in the same way, as an attack.
    [[nodiscard]] bool IsDefeat() const override { return !Data->isVictory; }
    [[nodiscard]] int EloDelta() const override { return Data->eloDelta; }
    [[nodiscard]] std::vector<std::string> ResourceIds() const override;
    [[nodiscard]] std::vector<std::string> ItemIds() const override;
    [[nodiscard]] bool IsDefense() const override { return Data->isDefense; }
    [[nodiscard]] bool IsAttack() const override { return !Data->isDefense; }
    [[nodiscard]] bool IsRevenge() const override { return Data->isRevenge; }
    [[nodiscard]] bool IsRevengeAvailable() const override { return Data->isRevengeAvailable; }
    [[nodiscard]] std::string GetOpponentClanVisual(const std::string& elementId) const override;
    [[nodiscard]] int GetResourceDelta(const std::string& resourceId) const override;
    [[nodiscard]] int GetItemDelta(const std::string& itemId) const override;
    // A null record is ignored.
    void AssociateWith(std::shared_ptr<CombatLogEntryDynamicModel> data) override {
        if (data) Data = std::move(data);
    }
};

}  // namespace framework_extras::systems
