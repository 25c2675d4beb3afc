/*
 * Asks the server for a fresh combat log and filters the entries held in the warehouse. The two
 * paths are separate: the refresh reports only success or failure, and callers read entries
 * through FindEntries. Inject has to run first for either to have something to work with.
 */
#include "framework_extras/systems/CombatLogSystem.h"

#include <utility>

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace framework_extras::systems {

void CombatLogSystem::Inject(platform::DiContainer& container) {
    combatLogEntries_ = container.Resolve<data::gamedata::IWarehouse<ICombatLogEntry>>();
    refreshCallFactory_ = container.Resolve<CallRefreshCombatLog::Factory>();
}

void CombatLogSystem::RefreshData(std::function<void(bool)> onServerReply) {
    const auto call = refreshCallFactory_ ? refreshCallFactory_->Create() : nullptr;
    if (!call) {
        platform::Log::Error("#CombatLog# The combat log refresh could not be made");
        if (onServerReply) onServerReply(false);
        return;
    }
    // Both handlers hold their own copy of the callback, so it does not depend on the caller's
    // object still existing when the reply comes.
    call->Call(
        [onServerReply](data::server::CallBase&) {
            if (onServerReply) onServerReply(true);
        },
        [onServerReply](data::server::CallBase&) {
            if (onServerReply) onServerReply(false);
        });
}

ICombatLogSystem::Entries CombatLogSystem::FindEntries(std::optional<std::string> contextFilter,
                                                       EVictoryFilter victoryFilter,
                                                       ETypeFilter typeFilter) const {
    if (!combatLogEntries_) {
        // Static, so the empty table still exists after the return, whatever the result keeps of
        // it.
        static const data::records::IdTable<std::shared_ptr<ICombatLogEntry>> kNoEntries;
        return Entries(kNoEntries, nullptr);
    }
    // The filter owns its context string and refers to no local of this method, so it may be run
    // after the return.
    return combatLogEntries_->Find([context = std::move(contextFilter), victoryFilter,
                                    typeFilter](const std::shared_ptr<ICombatLogEntry>& entry) {
        if (!entry) return false;
        // A missing and an empty context both mean no restriction. With context "a", Victory and
        // Attack, a won attack in "a" passes, while a won defense in "a" is dropped by the type
        // check.
        if (context && !context->empty() && *context != entry->Context()) return false;
        if (victoryFilter == EVictoryFilter::Victory && !entry->IsVictory()) return false;
        if (victoryFilter == EVictoryFilter::Defeat && entry->IsVictory()) return false;
        if (typeFilter == ETypeFilter::Attack && entry->IsDefense()) return false;
        if (typeFilter == ETypeFilter::Defense && !entry->IsDefense()) return false;
        return true;
    });
}

}  // namespace framework_extras::systems
