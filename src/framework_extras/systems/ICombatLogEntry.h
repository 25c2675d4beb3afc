/*
 * Declares the getters through which other code reads a fight, plus one call that attaches the
 * CombatLogEntryDynamicModel behind them. ICombatLogSystem hands entries out by this interface, so
 * its users need no concrete class. Text and lists are returned by value, so a caller holds its
 * own copy.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/mvc/IModel.h"
#include "framework_extras/systems/CombatLogEntryDynamicModel.h"

namespace framework_extras::systems {

// One combat log entry as the game reads it.
class ICombatLogEntry : public core::mvc::IModel {
  public:
    [[nodiscard]] virtual int Time() const = 0;
    [[nodiscard]] virtual std::string OpponentId() const = 0;
    [[nodiscard]] virtual std::string OpponentNick() const = 0;
    [[nodiscard]] virtual int OpponentElo() const = 0;
    [[nodiscard]] virtual int OpponentLevel() const = 0;
    [[nodiscard]] virtual std::string OpponentClanId() const = 0;
    [[nodiscard]] virtual std::string OpponentClanName() const = 0;
    [[nodiscard]] virtual std::vector<std::string> OpponentClanVisualElements() const = 0;
    [[nodiscard]] virtual std::string Context() const = 0;
    // Victory and defeat are separate questions, and the interface does not promise that one is
    // the negation of the other; ask for the one you need.
    [[nodiscard]] virtual bool IsVictory() const = 0;
    [[nodiscard]] virtual bool IsDefeat() const = 0;
    [[nodiscard]] virtual int EloDelta() const = 0;
    [[nodiscard]] virtual std::vector<std::string> ResourceIds() const = 0;
    [[nodiscard]] virtual std::vector<std::string> ItemIds() const = 0;
    [[nodiscard]] virtual bool IsDefense() const = 0;
    [[nodiscard]] virtual bool IsAttack() const = 0;
    [[nodiscard]] virtual bool IsRevenge() const = 0;
    [[nodiscard]] virtual bool IsRevengeAvailable() const = 0;
    // Empty text, with a warning, for an element the entry lacks.
    [[nodiscard]] virtual std::string GetOpponentClanVisual(const std::string& elementId) const = 0;
    // 0 for an id the entry does not mention.
    [[nodiscard]] virtual int GetResourceDelta(const std::string& resourceId) const = 0;
    [[nodiscard]] virtual int GetItemDelta(const std::string& itemId) const = 0;
    // The model arrives as a shared_ptr, so an implementation that keeps it shares ownership with
    // whoever else holds it.
    virtual void AssociateWith(std::shared_ptr<CombatLogEntryDynamicModel> data) = 0;
};

}  // namespace framework_extras::systems
